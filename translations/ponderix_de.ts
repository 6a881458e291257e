<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display</source>
        <translation>Liste anzeigen</translation>
    </message>
    <message>
        <source>Display the list of:</source>
        <translation>Zeige die Liste aller:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Dinge</translation>
    </message>
</context>
<context>
    <name>LanguageRules</name>
    <message>
        <source>Is it %1? </source>
        <extracomment>The guess row: %1 is the object as the list holds it. What follows %1 must end in a blank: that is how the game tells a guess from a question, whose row always ends in &quot;?&quot;.</extracomment>
        <translation>Ist es %1? </translation>
    </message>
    <message>
        <source>it|them</source>
        <extracomment>The words of a question that stand for the object, which Step 2 replaces with the new object, separated by |, the first most often.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>a|an|the</source>
        <extracomment>The articles an object may begin with, separated by |; &quot;-&quot; when the game cannot tell the right article (as where it depends on a noun&apos;s gender): then every object is taken as typed and none is recommended.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>The endings that let an object go without an article (plurals), separated by |; &quot;-&quot; for none.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>an|a</source>
        <extracomment>The article recommended for an object without one: the first before a vowel, the second before any other letter, separated by |.</extracomment>
        <translation>an|a</translation>
    </message>
    <message>
        <source>aeiou</source>
        <extracomment>The vowels, in lower case, before which the first recommended article goes.</extracomment>
        <translation>aeiou</translation>
    </message>
    <message>
        <source>sentence case</source>
        <extracomment>&quot;sentence case&quot;: a question shows with only its first letter a capital and a new list keeps its objects in lower case. &quot;as typed&quot;: every letter stays as the player typed it, but a question&apos;s first becomes a capital (for a language that capitalises its nouns).</extracomment>
        <translation>as typed</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The letter that answers Yes on the board (the first of Yes), a capital.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that answers No on the board (the first of No), a capital.</extracomment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ponderix braucht eine grafische Oberfläche: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
</context>
<context>
    <name>ListClaim</name>
    <message>
        <source>Another Ponderix game seems to hold this list, but it does not answer.<byte value="xd"/>
<byte value="xd"/>
The lock file is %1 in %2.<byte value="xd"/>
<byte value="xd"/>
If another game does play on this list, each may write over what the other learns.<byte value="xd"/>
<byte value="xd"/>
Play on this list anyway? No quits and leaves the list as it is.</source>
        <translation>Ein anderes Ponderix-Spiel scheint diese Liste zu belegen, antwortet aber nicht.<byte value="xd"/>
<byte value="xd"/>
Die Sperrdatei ist %1 in %2.<byte value="xd"/>
<byte value="xd"/>
Falls dort wirklich ein anderes Spiel mit dieser Liste spielt, kann jedes überschreiben, was das andere lernt.<byte value="xd"/>
<byte value="xd"/>
Trotzdem mit dieser Liste spielen? Nein beendet das Spiel und lässt die Liste, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link to a folder</source>
        <translation>eine symbolische Verknüpfung auf einen Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a symbolic link to a named pipe (FIFO)</source>
        <translation>eine symbolische Verknüpfung auf eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a symbolic link to a socket</source>
        <translation>eine symbolische Verknüpfung auf einen Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a symbolic link to a character device</source>
        <translation>eine symbolische Verknüpfung auf ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a symbolic link to a block device</source>
        <translation>eine symbolische Verknüpfung auf ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>a symbolic link to a special file</source>
        <translation>eine symbolische Verknüpfung auf eine Spezialdatei</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>The question of position %1 holds a line break, which a list cannot hold. Nothing was written.</source>
        <translation>Die Frage an Position %1 enthält einen Zeilenumbruch, den eine Liste nicht aufnehmen kann. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The yes answer of position %1 holds a line break, which a list cannot hold. Nothing was written.</source>
        <translation>Die Ja-Antwort an Position %1 enthält einen Zeilenumbruch, den eine Liste nicht aufnehmen kann. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The no answer of position %1 holds a line break, which a list cannot hold. Nothing was written.</source>
        <translation>Die Nein-Antwort an Position %1 enthält einen Zeilenumbruch, den eine Liste nicht aufnehmen kann. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The file %1 may not be changed (%2).</source>
        <translation>Die Datei %1 darf nicht geändert werden (%2).</translation>
    </message>
    <message>
        <source>A new file could not be created in the folder %1 (%2).</source>
        <translation>Im Ordner %1 konnte keine neue Datei angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Writing the %1 failed (%2).</source>
        <translation>Das Schreiben der %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>Writing the %1 was cut short. The disk may be full.</source>
        <translation>Das Schreiben der %1 brach ab. Vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>Flushing the %1 to disk failed (%2).</source>
        <translation>Die %1 ließ sich nicht fest auf den Datenträger schreiben (%2).</translation>
    </message>
    <message>
        <source>Closing the new %1 failed (%2).</source>
        <translation>Das Schließen der neuen %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>The %1 %2 was changed while the new one was written.</source>
        <translation>Die %1 %2 wurde geändert, während die neue geschrieben wurde.</translation>
    </message>
    <message>
        <source>Replacing %1 failed (%2).</source>
        <translation>Das Ersetzen von %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message>
        <source>The %1 was replaced, but its folder could not be flushed to disk (%2).</source>
        <translation>Die %1 wurde ersetzt, aber ihr Ordner ließ sich nicht fest auf den Datenträger schreiben (%2).</translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>These changes will only take effect once you restart the program.  If you add another object before restarting the program, the original object list will stay in use.  Close the program now and restart it.</source>
        <translation>Diese Änderungen gelten erst, wenn du das Programm neu startest. Wenn du vorher noch ein Ding hinzufügst, bleibt die alte Liste in Gebrauch. Schließe das Programm jetzt und starte es neu.</translation>
    </message>
    <message>
        <source>The list file %1 was changed by another program since this game read or last saved it.<byte value="xd"/>
<byte value="xd"/>
Replace it with this game&apos;s list? What the other program changed would be lost.<byte value="xd"/>
<byte value="xd"/>
No keeps the file as it is, and this game goes on with its own list in memory.</source>
        <translation>Die Listendatei %1 wurde von einem anderen Programm geändert, seit dieses Spiel sie gelesen oder zuletzt gespeichert hat.<byte value="xd"/>
<byte value="xd"/>
Durch die Liste dieses Spiels ersetzen? Was das andere Programm geändert hat, ginge dann verloren.<byte value="xd"/>
<byte value="xd"/>
Nein lässt die Datei, wie sie ist, und dieses Spiel macht mit seiner eigenen Liste im Speicher weiter.</translation>
    </message>
    <message>
        <source>The list was saved, but it may not have reached the disk.</source>
        <translation>Die Liste wurde gespeichert, ist aber vielleicht noch nicht fest auf dem Datenträger.</translation>
    </message>
</context>
<context>
    <name>frmAdd</name>
    <message>
        <source>Please type in a question that would distinguish %1 from %2.</source>
        <translation>Bitte gib eine Frage ein, die diese beiden unterscheidet: %1 und %2.</translation>
    </message>
    <message>
        <source>The list is full: it holds %1 records, the most it can hold.<byte value="xd"/>
Nothing more can be learned, so a new game starts.</source>
        <translation>Die Liste ist voll: Sie hat %1 Einträge, mehr passen nicht hinein.<byte value="xd"/>
Das Spiel kann nichts mehr lernen, darum beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>The list is full: it holds %1 records, the most it can hold.<byte value="xd"/>
Nothing was added.</source>
        <translation>Die Liste ist voll: Sie hat %1 Einträge, mehr passen nicht hinein.<byte value="xd"/>
Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>An object cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation>Ein Ding darf nicht mit „*“ anfangen: Die Liste hielte es für einen Verweis auf eine Position.<byte value="xd"/>
Bitte ändere das Ding.</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Neues Ding</translation>
    </message>
    <message>
        <source>What was the object?</source>
        <translation>Woran hast du gedacht?</translation>
    </message>
    <message>
        <source>Note: type the object in the form &apos;a ......&apos; or &apos;an ........&apos;, or make it a plural.  E.G. &apos;a cow&apos;, &apos;an umbrella&apos;, or &apos;grass&apos;.  Not: &apos;cow&apos;, or &apos;umbrella&apos;.</source>
        <translation>Hinweis: Schreib das Ding mit „ein“ oder „eine“ davor oder in der Mehrzahl, z. B. „eine Kuh“, „ein Regenschirm“ oder „Gras“. Nicht: „Kuh“ oder „Regenschirm“.</translation>
    </message>
    <message>
        <source>Please type in a question.</source>
        <translation>Bitte gib eine Frage ein.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Change entry</source>
        <translation>Eingabe ändern</translation>
    </message>
    <message>
        <source>Add - Step 2</source>
        <translation>Neues Ding – Schritt 2</translation>
    </message>
    <message>
        <source>What you taught stays in use until the program ends.</source>
        <translation>Was du mir beigebracht hast, bleibt in Gebrauch, bis das Programm endet.</translation>
    </message>
    <message>
        <source>The object you entered does not appear to be in the correct form.<byte value="xd"/>
You must enter things in the following form: &quot;a house&quot;, &quot;an elephant&quot;, &quot;a flower&quot;.  Entering &quot;house&quot;, &quot;elephant&quot;, or &quot;flower&quot; is not acceptable.<byte value="xd"/>
<byte value="xd"/>
However, some things are okay without the word &apos;a&apos; or &apos;an&apos; in front of them, for example words with s on the end, such as &quot;shoes&quot;, or &quot;boxes&quot;.  Also, words such as &quot;coffee&quot;, &quot;water&quot;, or &quot;grass&quot; are acceptable because they still make sense without the words &apos;a&apos; or &apos;an&apos; in front of them.<byte value="xd"/>
<byte value="xd"/>
If the following recommendation makes sense, you should click yes.  Otherwise click no.<byte value="xd"/>
<byte value="xd"/>
Recommendation: Change &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Das Ding, das du eingegeben hast, scheint nicht die richtige Form zu haben.<byte value="xd"/>
Schreib Dinge bitte so: „ein Haus“, „ein Elefant“, „eine Blume“. „Haus“, „Elefant“ oder „Blume“ allein geht nicht.<byte value="xd"/>
<byte value="xd"/>
Manches geht aber auch ohne „ein“ oder „eine“, zum Beispiel Mehrzahlwörter wie „Schuhe“ oder „Kisten“. Auch Wörter wie „Kaffee“, „Wasser“ oder „Gras“ gehen, weil sie ohne „ein“ oder „eine“ Sinn ergeben.<byte value="xd"/>
<byte value="xd"/>
Wenn der folgende Vorschlag passt, klicke auf Ja, sonst auf Nein.<byte value="xd"/>
<byte value="xd"/>
Vorschlag: Ändere „%1“ in „%2“.</translation>
    </message>
    <message>
        <source>Please answer the following question:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Bitte beantworte diese Frage:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Please answer this question for %2.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Bitte beantworte diese Frage für dein Ding: %2.</translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>I am sure</source>
        <extracomment>What the player types to confirm the reset, as the dialog&apos;s last prompt quotes it.</extracomment>
        <translation>Ich bin sicher</translation>
    </message>
    <message>
        <source>The new list needs a question.<byte value="xd"/>
Please type one in.</source>
        <translation>Die neue Liste braucht eine Frage.<byte value="xd"/>
Bitte gib eine ein.</translation>
    </message>
    <message>
        <source>The new list needs an object for the answer YES.<byte value="xd"/>
Please type one in.</source>
        <translation>Die neue Liste braucht ein Ding für die Antwort JA.<byte value="xd"/>
Bitte gib eins ein.</translation>
    </message>
    <message>
        <source>The object for the answer YES cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation>Das Ding für die Antwort JA darf nicht mit „*“ anfangen: Die Liste hielte es für einen Verweis auf eine Position.<byte value="xd"/>
Bitte ändere das Ding.</translation>
    </message>
    <message>
        <source>The new list needs an object for the answer NO.<byte value="xd"/>
Please type one in.</source>
        <translation>Die neue Liste braucht ein Ding für die Antwort NEIN.<byte value="xd"/>
Bitte gib eins ein.</translation>
    </message>
    <message>
        <source>The object for the answer NO cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation>Das Ding für die Antwort NEIN darf nicht mit „*“ anfangen: Die Liste hielte es für einen Verweis auf eine Position.<byte value="xd"/>
Bitte ändere das Ding.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Warning!  This will delete every object in the list and will begin a new one!</source>
        <translation>Achtung! Damit löschst du alle Dinge der Liste und beginnst eine neue!</translation>
    </message>
    <message>
        <source>You must have one question in the new list.  Enter it below, or use the default.</source>
        <translation>Die neue Liste braucht eine Frage. Gib sie unten ein oder nimm die vorgegebene.</translation>
    </message>
    <message>
        <source>Type in an object that corresponds to answering YES to the above question, or use the default.</source>
        <translation>Gib ein Ding ein, bei dem die Antwort auf diese Frage JA ist, oder nimm das vorgegebene.</translation>
    </message>
    <message>
        <source>Type in an object that corresponds to answering NO to the question, or use the default.</source>
        <translation>Gib ein Ding ein, bei dem die Antwort NEIN ist, oder nimm das vorgegebene.</translation>
    </message>
    <message>
        <source>And finally, type &apos;I am sure&apos; to say that you actually want to delete all the objects.</source>
        <extracomment>Holds the phrase &quot;I am sure&quot; as it is translated on its own.</extracomment>
        <translation>Und zum Schluss tippe „Ich bin sicher“, wenn du wirklich alle Dinge löschen willst.</translation>
    </message>
    <message>
        <source>Then click OK, or click CANCEL to abort.</source>
        <translation>Dann klicke auf OK, oder auf ABBRECHEN, um aufzuhören.</translation>
    </message>
    <message>
        <source>Is it alive?</source>
        <translation>Lebt es?</translation>
    </message>
    <message>
        <source>A dog</source>
        <translation>ein Hund</translation>
    </message>
    <message>
        <source>A house</source>
        <translation>ein Haus</translation>
    </message>
    <message>
        <source>Are you sure you want to delete every object?</source>
        <translation>Willst du wirklich alle Dinge löschen?</translation>
    </message>
    <message>
        <source>The new list could not be written.</source>
        <translation>Die neue Liste konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmMain2</name>
    <message>
        <source>Yes: %1</source>
        <translation>Ja: %1</translation>
    </message>
    <message>
        <source>No: %1</source>
        <translation>Nein: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Edit the Objects / Questions</source>
        <translation>Dinge und Fragen &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Show all Objects / Questions</source>
        <translation>Alle Dinge und Fragen &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Delete all Objects</source>
        <translation>Alle Dinge &amp;löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>I already know that object.<byte value="xd"/>
Why not try another one.</source>
        <translation>Das Ding kenne ich schon.<byte value="xd"/>
Probier doch ein anderes!</translation>
    </message>
    <message>
        <source>Narf</source>
        <translation>Narf</translation>
    </message>
    <message>
        <source>You may only do this option once you have more than one question.</source>
        <translation>Das geht erst, wenn die Liste mehr als eine Frage hat.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>The list refers to position %1, which it does not hold (the answer reads &quot;%2&quot;).<byte value="xd"/>
The list needs mending in the editor (Menu, Edit the Objects / Questions).<byte value="xd"/>
<byte value="xd"/>
A new game starts now.</source>
        <translation>Die Liste verweist auf Position %1, die es in ihr nicht gibt (die Antwort lautet „%2“).<byte value="xd"/>
Die Liste muss im Editor repariert werden (Menü, Dinge und Fragen bearbeiten).<byte value="xd"/>
<byte value="xd"/>
Jetzt beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>A game holds at most %1 questions, and this one has reached that limit.<byte value="xd"/>
A new game starts now.</source>
        <translation>Ein Spiel hat höchstens %1 Fragen, und dieses ist an der Grenze angekommen.<byte value="xd"/>
Jetzt beginnt ein neues Spiel.</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Hi!  Since this is the first running of this program, it is really important that you please read the Readme file.  Please take the time to open it and read it.</source>
        <translation>Hallo! Du startest dieses Programm zum ersten Mal. Darum ist es wirklich wichtig, dass du die Readme-Datei liest. Bitte nimm dir die Zeit, sie zu öffnen und zu lesen.</translation>
    </message>
    <message>
        <source>A required file, Objects.lst, was not found.</source>
        <translation>Eine nötige Datei, Objects.lst, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Think of an object.<byte value="xd"/>
Then answer the questions that follow.</source>
        <translation>Denk dir ein Ding aus.<byte value="xd"/>
Dann beantworte die Fragen, die kommen.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Critical stop</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>The file has not been changed. Mend it, or replace it with a good list, and start the program again.</source>
        <translation>Die Datei wurde nicht verändert. Repariere sie oder ersetze sie durch eine gute Liste und starte das Programm neu.</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It is %2, not a regular file, and the game reads its list only from a regular file.<byte value="xd"/>
<byte value="xd"/>
Nothing has been read from it or written to it. Move it out of the way, put a list file named %1 in its place, and start the program again.</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie ist %2, keine gewöhnliche Datei, und das Spiel liest seine Liste nur aus einer gewöhnlichen Datei.<byte value="xd"/>
<byte value="xd"/>
Es wurde nichts daraus gelesen und nichts hineingeschrieben. Räume sie beiseite, lege eine Listendatei namens %1 an ihre Stelle und starte das Programm neu.</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It is %2 bytes long, more than the %3 bytes (%4 MiB) that a list may hold.<byte value="xd"/>
<byte value="xd"/>
%5</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie ist %2 Bytes groß, mehr als die %3 Bytes (%4 MiB), die eine Liste haben darf.<byte value="xd"/>
<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It is empty. Each record is three lines: a question, its yes answer and its no answer.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie ist leer. Jeder Eintrag hat drei Zeilen: eine Frage, ihre Ja-Antwort und ihre Nein-Antwort.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It holds no record, only empty lines. Each record is three lines: a question, its yes answer and its no answer.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie enthält keinen Eintrag, nur leere Zeilen. Jeder Eintrag hat drei Zeilen: eine Frage, ihre Ja-Antwort und ihre Nein-Antwort.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It ends in the middle of a record. The record that starts on line %2 has fewer than three lines.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie endet mitten in einem Eintrag. Der Eintrag ab Zeile %2 hat weniger als drei Zeilen.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It could not be opened (%2).<byte value="xd"/>
<byte value="xd"/>
Nothing has been changed. Start the program again once the file can be read.</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie ließ sich nicht öffnen (%2).<byte value="xd"/>
<byte value="xd"/>
Es wurde nichts verändert. Starte das Programm neu, sobald sich die Datei lesen lässt.</translation>
    </message>
    <message>
        <source>The Ponderix team, 2026</source>
        <translation>Das Ponderix-Team, 2026</translation>
    </message>
    <message>
        <source>The list file %1 cannot be used.<byte value="xd"/>
It holds more than %2 records. Line %3 starts record %4.<byte value="xd"/>
<byte value="xd"/>
%5</source>
        <translation>Die Listendatei %1 kann nicht benutzt werden.<byte value="xd"/>
Sie enthält mehr als %2 Einträge. Mit Zeile %3 beginnt Eintrag %4.<byte value="xd"/>
<byte value="xd"/>
%5</translation>
    </message>
</context>
<context>
    <name>frmView</name>
    <message>
        <source>Position no. %1</source>
        <translation>Position Nr. %1</translation>
    </message>
    <message>
        <source>Position number: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>Cannot go back</source>
        <translation>Kein Weg zurück</translation>
    </message>
    <message>
        <source>Cannot go back - no position found</source>
        <translation>Kein Weg zurück gefunden</translation>
    </message>
    <message>
        <source>&amp;Back in thread (No. %1)</source>
        <translation>Eine Frage &amp;zurück (Nr. %1)</translation>
    </message>
    <message>
        <source>Enter in the new question.</source>
        <translation>Gib die neue Frage ein.</translation>
    </message>
    <message>
        <source>Edit question number %1</source>
        <translation>Frage Nummer %1 ändern</translation>
    </message>
    <message>
        <source>That question is too long.</source>
        <translation>Diese Frage ist zu lang.</translation>
    </message>
    <message>
        <source>Enter in the object for if the user chooses yes.<byte value="xd"/>
If you wish to type in a position number, type a *, then the number, e.g. *450 to go to position 450.</source>
        <translation>Gib das Ding ein, zu dem die Antwort Ja führt.<byte value="xd"/>
Willst du eine Positionsnummer eingeben, tippe einen * und dann die Nummer, z. B. *450, um zu Position 450 zu gehen.</translation>
    </message>
    <message>
        <source>Enter in the object for if the user chooses no.<byte value="xd"/>
If you wish to type in a position number, type a *, then the number, e.g. *511 to go to position 511.</source>
        <translation>Gib das Ding ein, zu dem die Antwort Nein führt.<byte value="xd"/>
Willst du eine Positionsnummer eingeben, tippe einen * und dann die Nummer, z. B. *511, um zu Position 511 zu gehen.</translation>
    </message>
    <message>
        <source>Edit YES answer, number %1</source>
        <translation>JA-Antwort Nummer %1 ändern</translation>
    </message>
    <message>
        <source>Edit NO answer, number %1</source>
        <translation>NEIN-Antwort Nummer %1 ändern</translation>
    </message>
    <message>
        <source>That object is too long.</source>
        <translation>Dieser Text ist zu lang für ein Ding.</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>%1 %2 Yes: %3 No: %4</source>
        <translation>%1 %2 Ja: %3 Nein: %4</translation>
    </message>
    <message>
        <source>Edit the list</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message>
        <source>Enter the position number to go to.</source>
        <translation>Gib die Nummer der Position ein, zu der du willst.</translation>
    </message>
    <message>
        <source>New position number</source>
        <translation>Neue Position</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Diese Position gibt es nicht.</translation>
    </message>
    <message>
        <source>The file on disk is as it was before. Your changes stay in use until the program closes, and the next successful save writes them.</source>
        <translation>Die Datei auf dem Datenträger ist wie vorher. Deine Änderungen bleiben in Gebrauch, bis das Programm endet, und das nächste gelungene Speichern schreibt sie.</translation>
    </message>
    <message>
        <source>Position number</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Yes Answer</source>
        <translation>Ja-Antwort</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Nein-Antwort</translation>
    </message>
    <message>
        <source>&amp;Return to the program</source>
        <translation>Zurück zum &amp;Spiel</translation>
    </message>
    <message>
        <source>Go &amp;to &apos;yes&apos; position</source>
        <translation>Zur &amp;Ja-Position</translation>
    </message>
    <message>
        <source>&amp;Go to &apos;no&apos; position</source>
        <translation>Zur &amp;Nein-Position</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;Frage ändern</translation>
    </message>
    <message>
        <source>Edit &apos;&amp;yes&apos; answer</source>
        <translation>J&amp;a-Antwort ändern</translation>
    </message>
    <message>
        <source>Edit &apos;&amp;no&apos; answer</source>
        <translation>N&amp;ein-Antwort ändern</translation>
    </message>
    <message>
        <source>&amp;Up one position</source>
        <translation>Eine Position &amp;höher</translation>
    </message>
    <message>
        <source>&amp;Down one position</source>
        <translation>Eine Position &amp;tiefer</translation>
    </message>
    <message>
        <source>Re-select &amp;position</source>
        <translation>&amp;Position wählen</translation>
    </message>
    <message>
        <source>&amp;Find feature not implemented yet</source>
        <translation>Suchen (&amp;kommt noch)</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Back in thread</source>
        <translation>Eine Frage &amp;zurück</translation>
    </message>
    <message>
        <source>Yes Answer: %1</source>
        <translation>Ja-Antwort: %1</translation>
    </message>
    <message>
        <source>No Answer: %1</source>
        <translation>Nein-Antwort: %1</translation>
    </message>
    <message>
        <source>The list holds no record at position %1 (the answer reads &quot;%2&quot;).<byte value="xd"/>
Its records are numbered from 1 to %3.</source>
        <translation>Die Liste hat keinen Eintrag an Position %1 (die Antwort lautet „%2“).<byte value="xd"/>
Ihre Einträge haben die Nummern von 1 bis %3.</translation>
    </message>
    <message>
        <source>A position number is needed, from 1 to %1.</source>
        <translation>Bitte gib eine Positionsnummer von 1 bis %1 ein.</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Try again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>This text holds a character that the list cannot keep.<byte value="xd"/>
Please change it.</source>
        <translation>Dieser Text enthält ein Zeichen, das die Liste nicht aufnehmen kann.<byte value="xd"/>
Bitte ändere ihn.</translation>
    </message>
    <message>
        <source>The list cannot keep that character, so the box refused it.</source>
        <translation>Die Liste kann dieses Zeichen nicht aufnehmen, darum hat das Feld es abgelehnt.</translation>
    </message>
</context>
</TS>
