<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Boxes</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the list of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageRules</name>
    <message>
        <source>Is it %1? </source>
        <extracomment>The guess row: %1 is the object as the list holds it. What follows %1 must end in a blank: that is how the game tells a guess from a question, whose row always ends in &quot;?&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it|them</source>
        <extracomment>The words of a question that stand for the object, which Step 2 replaces with the new object, separated by |, the first most often.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a|an|the</source>
        <extracomment>The articles an object may begin with, separated by |; &quot;-&quot; when the game cannot tell the right article (as where it depends on a noun&apos;s gender): then every object is taken as typed and none is recommended.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>The endings that let an object go without an article (plurals), separated by |; &quot;-&quot; for none.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an|a</source>
        <extracomment>The article recommended for an object without one: the first before a vowel, the second before any other letter, separated by |.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aeiou</source>
        <extracomment>The vowels, in lower case, before which the first recommended article goes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sentence case</source>
        <extracomment>&quot;sentence case&quot;: a question shows with only its first letter a capital and a new list keeps its objects in lower case. &quot;as typed&quot;: every letter stays as the player typed it, but a question&apos;s first becomes a capital (for a language that capitalises its nouns).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The letter that answers Yes on the board (the first of Yes), a capital.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that answers No on the board (the first of No), a capital.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a named pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link to a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question of position %1 holds a line break, which a list cannot hold; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The yes answer of position %1 holds a line break, which a list cannot hold; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The no answer of position %1 holds a line break, which a list cannot hold; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 may not be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new file could not be created in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the %1 was cut short: the disk may be full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flushing the %1 to disk failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the new %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 was changed while the new one was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 was replaced, but its folder could not be flushed to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveReport</name>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since this game read or last saved it.<byte value="xd"/>
<byte value="xd"/>
Replace it with this game&apos;s list? What the other program changed would be lost.<byte value="xd"/>
<byte value="xd"/>
No keeps %1 as it is, and this game goes on with its own list in memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was saved, but it may not have reached the disk.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These changes will only take effect once you restart the program.  If you add another object before restarting the program, the original object list will stay in use.  Close the program now and restart it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAdd</name>
    <message>
        <source>Please type in a question that would distinguish %1 from %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please answer the following question:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Please answer this question for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is full: it holds %1 records, the most it can hold.<byte value="xd"/>
Nothing more can be learned, so a new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is full: it holds %1 records, the most it can hold.<byte value="xd"/>
Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An object cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was the object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: type the object in the form &apos;a ......&apos; or &apos;an ........&apos;, or make it a plural.  E.G. &apos;a cow&apos;, &apos;an umbrella&apos;, or &apos;grass&apos;.  Not: &apos;cow&apos;, or &apos;umbrella&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add - Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you taught stays in use until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDel</name>
    <message>
        <source>I am sure</source>
        <extracomment>What the player types to confirm, as kSurePrompt quotes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new list needs a question.<byte value="xd"/>
Please type one in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new list needs an object for the answer YES.<byte value="xd"/>
Please type one in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object for the answer YES cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new list needs an object for the answer NO.<byte value="xd"/>
Please type one in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object for the answer NO cannot begin with &quot;*&quot;: the list would take it for a reference to a position.<byte value="xd"/>
Please change the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!  This will delete every object in the list and will begin a new one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have one question in the new list.  Enter it below, or use the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in an object that corresponds to answering YES to the above question, or use the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in an object that corresponds to answering NO to the question, or use the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And finally, type &apos;I am sure&apos; to say that you actually want to delete all the objects.</source>
        <extracomment>Holds the phrase &quot;I am sure&quot; as it is translated on its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click OK, or click CANCEL to abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it alive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A house</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete every object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new list could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain2</name>
    <message>
        <source>A game holds at most 200 questions, and this one has reached that limit.<byte value="xd"/>
A new game starts now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list refers to position %1, which it does not hold (the answer reads &quot;%2&quot;).<byte value="xd"/>
The list needs mending in the editor (Menu, Edit the Objects / Questions).<byte value="xd"/>
<byte value="xd"/>
A new game starts now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit the Objects / Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show all Objects / Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete all Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I already know that object.<byte value="xd"/>
Why not try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may only do this option once you have more than one question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>it is %1, not a regular file. The game reads its list only from a regular file, and has not read this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1 bytes long, more than the %2 bytes (%3 MiB) that a list may hold. The game has not read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty. Each record is three lines: a question, its yes answer and its no answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no record (line %1). Each record is three lines: a question, its yes answer and its no answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends in the middle of a record: the record that starts on line %1 has fewer than three lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than 1000 records (line %1 starts record 1001).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file %1 cannot be used: %2<byte value="xd"/>
<byte value="xd"/>
The file has not been changed. Mend it, or replace it with a good list, and start the program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi!  Since this is the first running of this program, it is really important that you please read the Readme file.  Please take the time to open it and read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A required file, Objects.lst, was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Think of an object.<byte value="xd"/>
Then answer the questions that follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponderix, the Ponderix team, 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmView</name>
    <message>
        <source>from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position no. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot go back - no position found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back in thread (No. %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds no record at position %1 (the answer reads &quot;%2&quot;).<byte value="xd"/>
Its records are numbered %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A position number is needed, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in the new question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit question number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That question is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in the object for if the user chooses yes.<byte value="xd"/>
If you wish to type in a position number, type a *, then the number, e.g. *450 to go to position 450.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in the object for if the user chooses no.<byte value="xd"/>
If you wish to type in a position number, type a *, then the number, e.g. *511 to go to position 511.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit YES answer, number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit NO answer, number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That object is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Yes: %3 No: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the position number to go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New position number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file on disk is as it was before. Your changes stay in use until the program closes, and the next successful save writes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return to the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go &amp;to &apos;yes&apos; position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to &apos;no&apos; position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &apos;&amp;yes&apos; answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &apos;&amp;no&apos; answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up one position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down one position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-select &amp;position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find feature not implemented yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back in thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes Answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text holds a character that the list cannot keep.<byte value="xd"/>
Please change it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
