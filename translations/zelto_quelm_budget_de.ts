<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>BudgetCsv</name>
        <message>
            <source>%1 cannot be read: %2</source>
            <translation>%1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>%1 cannot be written: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>A quoted field is not closed before the end of the file; that record was read to the end.</source>
            <translation>Ein Feld in Anführungszeichen wird vor dem Dateiende nicht geschlossen; dieser Datensatz wurde bis zum Ende gelesen.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>It is larger than a budget may be (%1 MiB).</source>
            <translation>Sie ist größer, als ein Budget sein darf (%1 MiB).</translation>
        </message>
    </context>
    <context>
        <name>BudgetCsv::TableReader</name>
        <message>
            <source>The kind "%1" is none of Income, Debt, Expense, Savings, Item and Reminder.</source>
            <translation>Die Art „%1“ ist keine von Income, Debt, Expense, Savings, Item und Reminder.</translation>
        </message>
        <message>
            <source>It has no date.</source>
            <translation>Sie hat kein Datum.</translation>
        </message>
        <message>
            <source>The date "%1" is no date in the form %2.</source>
            <translation>Das Datum „%1“ ist kein Datum der Form %2.</translation>
        </message>
        <message>
            <source>"%1" is none of %2.</source>
            <translation>„%1“ ist keiner der Werte %2.</translation>
        </message>
    </context>
    <context>
        <name>BudgetDock</name>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Current Budget Balance:</source>
            <translation>Aktueller Budgetsaldo:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Summen</translation>
        </message>
        <message>
            <source>Total Monthly Income:</source>
            <translation>Monatliche Einnahmen gesamt:</translation>
        </message>
        <message>
            <source>Total Monthly Debt:</source>
            <translation>Monatliche Schulden gesamt:</translation>
        </message>
        <message>
            <source>Total Monthly Expenses:</source>
            <translation>Monatliche Ausgaben gesamt:</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument</name>
        <message>
            <source>It would hold more than %1 MB; a budget document holds at most %1 MB.</source>
            <translation>Es würde mehr als %1 MB umfassen; ein Budgetdokument umfasst höchstens %1 MB.</translation>
        </message>
        <message>
            <source>The byte 0x%1 begins no UTF-8 character; a budget document is UTF-8 text.</source>
            <translation>Das Byte 0x%1 beginnt kein UTF-8-Zeichen; ein Budgetdokument ist UTF-8-Text.</translation>
        </message>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Zeile %1, Spalte %2: %3</translation>
        </message>
        <message>
            <source>Its entries fall in more than %1 months, each shown on a tab of its own; a budget holds at most %1 months.</source>
            <translation>Seine Einträge fallen in mehr als %1 Monate, jeder auf einem eigenen Reiter; ein Budget umfasst höchstens %1 Monate.</translation>
        </message>
        <message>
            <source>It declares a document type, which a budget document never does. Remove the line that begins with &lt;!DOCTYPE and it opens.</source>
            <translation>Es erklärt einen Dokumenttyp, was ein Budgetdokument nie tut. Entfernen Sie die Zeile, die mit &lt;!DOCTYPE beginnt, dann lässt es sich öffnen.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>It holds %1 MB; a budget document holds at most %2 MB.</source>
            <translation>Es umfasst %1 MB; ein Budgetdokument umfasst höchstens %2 MB.</translation>
        </message>
        <message>
            <source>There is not enough memory to read it.</source>
            <translation>Zum Lesen ist nicht genug Speicher frei.</translation>
        </message>
        <message>
            <source>It is no ordinary file but a folder, a named pipe, a device or the like.</source>
            <translation>Es ist keine gewöhnliche Datei, sondern ein Ordner, eine benannte Pipe, ein Gerät oder Ähnliches.</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::DocumentReader</name>
        <message>
            <source>Elements are nested more than %1 deep.</source>
            <translation>Elemente sind tiefer als %1 Ebenen verschachtelt.</translation>
        </message>
        <message>
            <source>Its outermost element is %1, not zqf.</source>
            <translation>Sein äußerstes Element ist %1, nicht zqf.</translation>
        </message>
        <message>
            <source>Its zqf element holds no fiscalRecord.</source>
            <translation>Sein zqf-Element enthält kein fiscalRecord.</translation>
        </message>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Zeile %1, Spalte %2: %3</translation>
        </message>
        <message>
            <source>This is not a budget document. </source>
            <translation>Dies ist kein Budgetdokument. </translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::Figures</name>
        <message>
            <source>which is not a whole number in digits</source>
            <translation>was keine ganze Zahl in Ziffern ist</translation>
        </message>
        <message>
            <source>which is beyond the whole numbers from %1 to %2</source>
            <translation>was außerhalb der ganzen Zahlen von %1 bis %2 liegt</translation>
        </message>
        <message>
            <source>which is beyond the largest rate, %1</source>
            <translation>was über dem größten Satz, %1, liegt</translation>
        </message>
        <message>
            <source>which is not a number in digits with "." as the decimal point</source>
            <translation>was keine Zahl in Ziffern mit „.“ als Dezimalpunkt ist</translation>
        </message>
        <message>
            <source>which is beyond the largest number, %1</source>
            <translation>was über der größten Zahl, %1, liegt</translation>
        </message>
        <message>
            <source>which would be kept as %1</source>
            <translation>was als %1 gespeichert würde</translation>
        </message>
        <message>
            <source>&lt;%1&gt; holds "%2", %3.</source>
            <translation>&lt;%1&gt; enthält „%2“, %3.</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::TreeReader</name>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Zeile %1, Spalte %2: %3</translation>
        </message>
        <message>
            <source>Elements are nested more than %1 deep.</source>
            <translation>Elemente sind tiefer als %1 Ebenen verschachtelt.</translation>
        </message>
        <message>
            <source>It holds more than a budget document may.</source>
            <translation>Es enthält mehr, als ein Budgetdokument darf.</translation>
        </message>
        <message>
            <source>This is not a budget document.</source>
            <translation>Dies ist kein Budgetdokument.</translation>
        </message>
    </context>
    <context>
        <name>BudgetFrame</name>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>  Debt</source>
            <translation>  Schulden</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Art</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Tax(%)</source>
            <translation>Steuer (%)</translation>
        </message>
        <message>
            <source>Net Amount</source>
            <translation>Nettobetrag</translation>
        </message>
        <message>
            <source>IDCode</source>
            <translation>ID-Code</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Priority Level</source>
            <translation>Priorität</translation>
        </message>
        <message>
            <source>Penalty</source>
            <translation>Säumnisgebühr</translation>
        </message>
        <message>
            <source>   Income</source>
            <translation>   Einnahmen</translation>
        </message>
        <message>
            <source>Add Debt</source>
            <translation>Schuld hinzufügen</translation>
        </message>
        <message>
            <source>Add Expense</source>
            <translation>Ausgabe hinzufügen</translation>
        </message>
        <message>
            <source>Add Income</source>
            <translation>Einnahme hinzufügen</translation>
        </message>
        <message>
            <source>   Expenses</source>
            <translation>   Ausgaben</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Schulden</translation>
        </message>
        <message>
            <source>APR(%)</source>
            <translation>Jahreszins (%)</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Sparen</translation>
        </message>
        <message>
            <source>Budget of %1</source>
            <translation>Budget für %1</translation>
        </message>
        <message>
            <source>Income of %1</source>
            <translation>Einnahmen für %1</translation>
        </message>
        <message>
            <source>Debt of %1</source>
            <translation>Schulden für %1</translation>
        </message>
        <message>
            <source>Expenses of %1</source>
            <translation>Ausgaben für %1</translation>
        </message>
    </context>
    <context>
        <name>BudgetRecovery</name>
        <message>
            <source>It holds more than a budget document may hold.</source>
            <translation>Sie enthält mehr, als ein Budgetdokument umfassen darf.</translation>
        </message>
        <message>
            <source>There is not enough memory to read it.</source>
            <translation>Zum Lesen ist nicht genug Speicher frei.</translation>
        </message>
        <message>
            <source>It ends before the budget it holds.</source>
            <translation>Sie endet vor dem Budget, das sie enthält.</translation>
        </message>
        <message>
            <source>It is no file of this program.</source>
            <translation>Sie ist keine Datei dieses Programms.</translation>
        </message>
        <message>
            <source>It begins with no header of kept changes.</source>
            <translation>Sie beginnt nicht mit einem Kopf aufbewahrter Änderungen.</translation>
        </message>
        <message>
            <source>It holds no budget after its header.</source>
            <translation>Sie enthält nach ihrem Kopf kein Budget.</translation>
        </message>
    </context>
    <context>
        <name>DocumentHolding</name>
        <message>
            <source>File %1 has a lock file that names no program: %2 is empty or unreadable, written %3 ago.</source>
            <translation>Die Datei %1 hat eine Sperrdatei, die kein Programm nennt: %2 ist leer oder unlesbar, geschrieben vor %3.</translation>
        </message>
        <message>
            <source>If no other program is opening it just now, open it anyway and take the lock over. Otherwise open it read-only: Save then asks for a new name.</source>
            <translation>Öffnet gerade kein anderes Programm sie, öffnen Sie sie trotzdem und übernehmen Sie die Sperre. Sonst öffnen Sie sie schreibgeschützt: Speichern fragt dann nach einem neuen Namen.</translation>
        </message>
        <message>
            <source>If no other program is opening it just now, save anyway and take the lock over.</source>
            <translation>Öffnet gerade kein anderes Programm sie, speichern Sie trotzdem und übernehmen Sie die Sperre.</translation>
        </message>
        <message>
            <source>The folder cannot be written.</source>
            <translation>Der Ordner ist nicht beschreibbar.</translation>
        </message>
        <message>
            <source>The lock file cannot be made.</source>
            <translation>Die Sperrdatei kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Its lock file %1 cannot be made. %2</source>
            <translation>Ihre Sperrdatei %1 kann nicht angelegt werden. %2</translation>
        </message>
        <message>
            <source>%1 (process %2 on %3)</source>
            <translation>%1 (Prozess %2 auf %3)</translation>
        </message>
        <message>
            <source>Another program</source>
            <translation>Ein anderes Programm</translation>
        </message>
        <message numerus="yes">
            <source>%n days</source>
            <translation>
                <numerusform>%n Tag</numerusform>
                <numerusform>%n Tagen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n hours</source>
            <translation>
                <numerusform>%n Stunde</numerusform>
                <numerusform>%n Stunden</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n Minute</numerusform>
                <numerusform>%n Minuten</numerusform>
            </translation>
        </message>
        <message>
            <source>File %1 is open in %2, another computer; its lock was taken %3 ago.</source>
            <translation>Die Datei %1 ist auf %2, einem anderen Computer, geöffnet; ihre Sperre wurde vor %3 gesetzt.</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Open Read-Only</source>
            <translation>Schreibgeschützt öffnen</translation>
        </message>
        <message>
            <source>If that program no longer runs there, open it anyway and take its lock over. Otherwise open it read-only: Save then asks for a new name.</source>
            <translation>Läuft das Programm dort nicht mehr, öffnen Sie sie trotzdem und übernehmen Sie ihre Sperre. Sonst öffnen Sie sie schreibgeschützt: Speichern fragt dann nach einem neuen Namen.</translation>
        </message>
        <message>
            <source>Open Anyway</source>
            <translation>Trotzdem öffnen</translation>
        </message>
        <message>
            <source>File %1 is open in %2.</source>
            <translation>Die Datei %1 ist in %2 geöffnet.</translation>
        </message>
        <message>
            <source>Open it read-only? Save then asks for a new name.</source>
            <translation>Schreibgeschützt öffnen? Speichern fragt dann nach einem neuen Namen.</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Datei speichern</translation>
        </message>
        <message>
            <source>If that program no longer runs there, save anyway and take its lock over.</source>
            <translation>Läuft das Programm dort nicht mehr, speichern Sie trotzdem und übernehmen Sie ihre Sperre.</translation>
        </message>
        <message>
            <source>Save Anyway</source>
            <translation>Trotzdem speichern</translation>
        </message>
        <message>
            <source>File %1 could not be saved.</source>
            <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>It is open in %1.</source>
            <translation>Sie ist in %1 geöffnet.</translation>
        </message>
        <message>
            <source>File %1 was changed by another program since it was opened or saved.</source>
            <translation>Die Datei %1 wurde seit dem Öffnen oder Speichern von einem anderen Programm geändert.</translation>
        </message>
        <message>
            <source>Overwrite it with this budget, save this budget under a new name, or cancel?</source>
            <translation>Mit diesem Budget überschreiben, dieses Budget unter einem neuen Namen speichern oder abbrechen?</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Überschreiben</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Speichern unter …</translation>
        </message>
    </context>
    <context>
        <name>EntryCommand</name>
        <message>
            <source>Add Income "%1"</source>
            <translation>Einnahme „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Income "%1"</source>
            <translation>Einnahme „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Income "%1"</source>
            <translation>Einnahme „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Income "%1"</source>
            <translation>Einnahme „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Add Expense "%1"</source>
            <translation>Ausgabe „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Expense "%1"</source>
            <translation>Ausgabe „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Expense "%1"</source>
            <translation>Ausgabe „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Expense "%1"</source>
            <translation>Ausgabe „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Add Debt "%1"</source>
            <translation>Schuld „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Debt "%1"</source>
            <translation>Schuld „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Debt "%1"</source>
            <translation>Schuld „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Debt "%1"</source>
            <translation>Schuld „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Add Savings "%1"</source>
            <translation>Sparkonto „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Savings "%1"</source>
            <translation>Sparkonto „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Savings "%1"</source>
            <translation>Sparkonto „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Savings "%1"</source>
            <translation>Sparkonto „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Add Item "%1"</source>
            <translation>Gegenstand „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Item "%1"</source>
            <translation>Gegenstand „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Item "%1"</source>
            <translation>Gegenstand „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Item "%1"</source>
            <translation>Gegenstand „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Add Reminder "%1"</source>
            <translation>Erinnerung „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Delete Reminder "%1"</source>
            <translation>Erinnerung „%1“ löschen</translation>
        </message>
        <message>
            <source>Paste Reminder "%1"</source>
            <translation>Erinnerung „%1“ einfügen</translation>
        </message>
        <message>
            <source>Cut Reminder "%1"</source>
            <translation>Erinnerung „%1“ ausschneiden</translation>
        </message>
        <message>
            <source>Edit Income "%1"</source>
            <translation>Einnahme „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Edit Expense "%1"</source>
            <translation>Ausgabe „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Edit Debt "%1"</source>
            <translation>Schuld „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Edit Savings "%1"</source>
            <translation>Sparkonto „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Edit Item "%1"</source>
            <translation>Gegenstand „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Edit Reminder "%1"</source>
            <translation>Erinnerung „%1“ bearbeiten</translation>
        </message>
        <message>
            <source>Save Money to "%1"</source>
            <translation>Auf „%1“ sparen</translation>
        </message>
        <message>
            <source>Get Money from "%1"</source>
            <translation>Von „%1“ abheben</translation>
        </message>
        <message>
            <source>Credit Interest to "%1"</source>
            <translation>Zinsen auf „%1“ gutschreiben</translation>
        </message>
        <message>
            <source>Credit Interest to %1 Accounts</source>
            <translation>Zinsen auf %1 Konten gutschreiben</translation>
        </message>
    </context>
    <context>
        <name>EntryFields</name>
        <message>
            <source>Stored as %1, a date no calendar has: it is kept unless you pick another.</source>
            <translation>Gespeichert als %1, ein Datum, das kein Kalender kennt: Es bleibt erhalten, solange Sie kein anderes wählen.</translation>
        </message>
    </context>
    <context>
        <name>EntryWords</name>
        <message>
            <source>SALARY</source>
            <translation>GEHALT</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>AKTIENVERKAUF</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>SCHULDSCHEIN</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>ENTNAHME</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>SONSTIGES</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HOCH</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MITTEL</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>NIEDRIG</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>KEINE</translation>
        </message>
        <message>
            <source>STOCK</source>
            <translation>AKTIEN</translation>
        </message>
        <message>
            <source>BANK</source>
            <translation>BANK</translation>
        </message>
    </context>
    <context>
        <name>FieldCheck</name>
        <message>
            <source>The field "%1" takes %2.</source>
            <translation>Das Feld „%1“ nimmt %2.</translation>
        </message>
        <message>
            <source>Takes %1.</source>
            <translation>Nimmt %1.</translation>
        </message>
    </context>
    <context>
        <name>InventoryDock</name>
        <message>
            <source>Inventory</source>
            <translation>Inventar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>IDCode</source>
            <translation>ID-Code</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>No. Items</source>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>Price</source>
            <translation>Preis</translation>
        </message>
        <message>
            <source>   Inventory</source>
            <translation>   Inventar</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>KeepingNotices</name>
        <message>
            <source>Not protected</source>
            <translation>Nicht geschützt</translation>
        </message>
        <message>
            <source>File %1 is not protected against a second program writing it.</source>
            <translation>Die Datei %1 ist nicht dagegen geschützt, dass ein zweites Programm sie schreibt.</translation>
        </message>
        <message>
            <source>No backup of the previous version of %1 is kept.</source>
            <translation>Von der vorigen Fassung von %1 wird keine Sicherung aufbewahrt.</translation>
        </message>
        <message>
            <source>The backup %1 cannot be written (%2). The budget itself is saved.</source>
            <translation>Die Sicherung %1 kann nicht geschrieben werden (%2). Das Budget selbst ist gespeichert.</translation>
        </message>
    </context>
    <context>
        <name>MainBudget</name>
        <message>
            <source>ZeltoQuelm Budget 1.08</source>
            <translation>ZeltoQuelm Budget 1.08</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Ausschneiden</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>E&amp;infügen</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Werkzeuge</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;New Fiscal Record</source>
            <translation>&amp;Neues Haushaltsbuch</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Öffnen …</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save &amp;as...</source>
            <translation>Speichern &amp;unter …</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken …</translation>
        </message>
        <message>
            <source>Print pre&amp;view...</source>
            <translation>Druck&amp;vorschau …</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Budget</translation>
        </message>
        <message>
            <source>&amp;Savings</source>
            <translation>&amp;Ersparnisse</translation>
        </message>
        <message>
            <source>&amp;Inventory</source>
            <translation>&amp;Inventar</translation>
        </message>
        <message>
            <source>&amp;Reminders</source>
            <translation>E&amp;rinnerungen</translation>
        </message>
        <message>
            <source>&amp;Income Statement</source>
            <translation>&amp;Einnahmen-Ausgaben-Rechnung</translation>
        </message>
        <message>
            <source>&amp;Spending Chart</source>
            <translation>&amp;Ausgabendiagramm</translation>
        </message>
        <message>
            <source>&amp;Manual</source>
            <translation>&amp;Handbuch</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Über</translation>
        </message>
        <message>
            <source>&amp;Donate?...Why Donate?</source>
            <translation>&amp;Spenden? … Warum spenden?</translation>
        </message>
        <message>
            <source>Budget Page</source>
            <translation>Budgetseite</translation>
        </message>
        <message>
            <source>Savings Page</source>
            <translation>Sparseite</translation>
        </message>
        <message>
            <source>Inventory Page</source>
            <translation>Inventarseite</translation>
        </message>
        <message>
            <source>Reminders Page</source>
            <translation>Erinnerungsseite</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <source>New Fiscal Record</source>
            <translation>Neues Haushaltsbuch</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>General Functions</source>
            <translation>Allgemeine Funktionen</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget 1.08 - %1 (read-only)</source>
            <translation>ZeltoQuelm Budget 1.08 – %1 (schreibgeschützt)</translation>
        </message>
        <message>
            <source>Untitled.zqf</source>
            <translation>Unbenannt.zqf</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget 1.08 - %1</source>
            <translation>ZeltoQuelm Budget 1.08 – %1</translation>
        </message>
        <message>
            <source>cannot make the folder %1</source>
            <translation>kann den Ordner %1 nicht anlegen</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>out of range</source>
            <translation>außer Bereich</translation>
        </message>
        <message>
            <source>The budget document holds a figure here that cannot be counted to the cent: one far beyond the largest amount, %1, or none at all. A total or balance that would take it in has no figure either. Edit the entry to give it an amount the budget holds.</source>
            <translation>Das Budgetdokument enthält hier einen Wert, der sich nicht auf den Cent genau rechnen lässt: einen weit über dem größten Betrag, %1, oder gar keinen. Eine Summe oder ein Saldo, der ihn einschließen würde, hat ebenfalls keinen Wert. Bearbeiten Sie den Eintrag und geben Sie ihm einen Betrag, den das Budget führen kann.</translation>
        </message>
        <message>
            <source>Pick a row of the income, debt or expense table first:
Add then adds an entry of that kind.
Add Income, Add Debt and Add Expense add their kind at any time.</source>
            <translation>Wählen Sie zuerst eine Zeile der Einnahmen-, Schulden- oder Ausgabentabelle:
Hinzufügen fügt dann einen Eintrag dieser Art hinzu.
Einnahme, Schuld und Ausgabe hinzufügen fügen ihre Art jederzeit hinzu.</translation>
        </message>
        <message>
            <source>Pick the account to take the money from in the savings table first.</source>
            <translation>Wählen Sie zuerst in der Spartabelle das Konto, von dem das Geld genommen wird.</translation>
        </message>
        <message>
            <source>Pick the entry to edit in the income, debt or expense table first.</source>
            <translation>Wählen Sie zuerst den zu bearbeitenden Eintrag in der Einnahmen-, Schulden- oder Ausgabentabelle.</translation>
        </message>
        <message>
            <source>Pick the entry to delete in the income, debt or expense table first.</source>
            <translation>Wählen Sie zuerst den zu löschenden Eintrag in der Einnahmen-, Schulden- oder Ausgabentabelle.</translation>
        </message>
        <message>
            <source>Pick the account to edit in the savings table first.</source>
            <translation>Wählen Sie zuerst das zu bearbeitende Konto in der Spartabelle.</translation>
        </message>
        <message>
            <source>Pick the account to delete in the savings table first.</source>
            <translation>Wählen Sie zuerst das zu löschende Konto in der Spartabelle.</translation>
        </message>
        <message>
            <source>Pick the item to edit in the inventory table first.</source>
            <translation>Wählen Sie zuerst den zu bearbeitenden Gegenstand in der Inventartabelle.</translation>
        </message>
        <message>
            <source>Pick the item to delete in the inventory table first.</source>
            <translation>Wählen Sie zuerst den zu löschenden Gegenstand in der Inventartabelle.</translation>
        </message>
        <message>
            <source>Pick the reminder to edit in the reminders table first.</source>
            <translation>Wählen Sie zuerst die zu bearbeitende Erinnerung in der Erinnerungstabelle.</translation>
        </message>
        <message>
            <source>Pick the reminder to delete in the reminders table first.</source>
            <translation>Wählen Sie zuerst die zu löschende Erinnerung in der Erinnerungstabelle.</translation>
        </message>
        <message>
            <source>Save file as</source>
            <translation>Datei speichern unter</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Datei speichern</translation>
        </message>
        <message>
            <source>File %1 could not be saved.</source>
            <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Choose a budget file</source>
            <translation>Budgetdatei wählen</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>File %1 could not be opened.</source>
            <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Handbuch</translation>
        </message>
        <message>
            <source>The manual %1 could not be opened.</source>
            <translation>Das Handbuch %1 konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>The desktop has no program that opens it.</source>
            <translation>Der Desktop hat kein Programm, das es öffnet.</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Spenden</translation>
        </message>
        <message>
            <source>The donation page %1 could not be opened.</source>
            <translation>Die Spendenseite %1 konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>The desktop has no web browser that opens it.</source>
            <translation>Der Desktop hat keinen Webbrowser, der sie öffnet.</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>The account "%1" holds %2. A move takes a sum from 0 up, never a negative one.</source>
            <translation>Das Konto „%1“ enthält %2. Eine Buchung nimmt einen Betrag ab 0, nie einen negativen.</translation>
        </message>
        <message>
            <source>The account "%1" holds %2: no more can be taken out of it.</source>
            <translation>Das Konto „%1“ enthält %2: Mehr kann nicht entnommen werden.</translation>
        </message>
        <message>
            <source>The account "%1" holds %2 and would then hold more than %3 or less than %4, beyond the amounts the budget holds to the cent.</source>
            <translation>Das Konto „%1“ enthält %2 und enthielte dann mehr als %3 oder weniger als %4, jenseits der Beträge, die das Budget auf den Cent genau führt.</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Sparen</translation>
        </message>
        <message>
            <source>There is no savings account to put money into.</source>
            <translation>Es gibt kein Sparkonto, auf das Geld eingezahlt werden kann.</translation>
        </message>
        <message>
            <source>Add an account on the Savings page first.</source>
            <translation>Legen Sie zuerst auf der Sparseite ein Konto an.</translation>
        </message>
        <message>
            <source>The amount was not moved.</source>
            <translation>Der Betrag wurde nicht gebucht.</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Abheben</translation>
        </message>
        <message>
            <source>Savings interest</source>
            <translation>Sparzinsen</translation>
        </message>
        <message numerus="yes">
            <source>No interest was credited to the account %1.</source>
            <translation>
                <numerusform>Dem Konto %1 wurden keine Zinsen gutgeschrieben.</numerusform>
                <numerusform>Den Konten %1 wurden keine Zinsen gutgeschrieben.</numerusform>
            </translation>
        </message>
        <message>
            <source>Its interest would take it past %1 or %2, beyond the amounts the budget holds to the cent. It stays as it is until its amount is changed.</source>
            <translation>Seine Zinsen brächten es über %1 oder unter %2, jenseits der Beträge, die das Budget auf den Cent genau führt. Es bleibt, wie es ist, bis sein Betrag geändert wird.</translation>
        </message>
        <message>
            <source>Print Document</source>
            <translation>Dokument drucken</translation>
        </message>
        <message>
            <source>File %1 has been modified...</source>
            <translation>Die Datei %1 wurde geändert …</translation>
        </message>
        <message>
            <source>Do you want to save the changes?</source>
            <translation>Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message>
            <source>The entry was not made.</source>
            <translation>Der Eintrag wurde nicht angelegt.</translation>
        </message>
        <message>
            <source>INCOME STATEMENT</source>
            <translation>EINNAHMEN-AUSGABEN-RECHNUNG</translation>
        </message>
        <message>
            <source>For the month ended:</source>
            <translation>Für den Monat bis:</translation>
        </message>
        <message>
            <source>Debit</source>
            <translation>Soll</translation>
        </message>
        <message>
            <source>Credit</source>
            <translation>Haben</translation>
        </message>
        <message>
            <source>REVENUE</source>
            <translation>EINNAHMEN</translation>
        </message>
        <message>
            <source>Total Income</source>
            <translation>Einnahmen gesamt</translation>
        </message>
        <message>
            <source>DEBTS</source>
            <translation>SCHULDEN</translation>
        </message>
        <message>
            <source>Total Debt</source>
            <translation>Schulden gesamt</translation>
        </message>
        <message>
            <source>EXPENSES</source>
            <translation>AUSGABEN</translation>
        </message>
        <message>
            <source>Total Expenses</source>
            <translation>Ausgaben gesamt</translation>
        </message>
        <message>
            <source>Net Income</source>
            <translation>Nettoergebnis</translation>
        </message>
        <message>
            <source>Pasted "%1" into %2</source>
            <translation>„%1“ in %2 eingefügt</translation>
        </message>
        <message>
            <source>&amp;Import Statement...</source>
            <translation>Kontoauszug &amp;importieren …</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>&amp;Exportieren</translation>
        </message>
        <message>
            <source>The &amp;Month Shown...</source>
            <translation>Den angezeigten &amp;Monat …</translation>
        </message>
        <message>
            <source>Its &amp;Year...</source>
            <translation>Sein &amp;Jahr …</translation>
        </message>
        <message>
            <source>The &amp;Whole Budget...</source>
            <translation>Das &amp;ganze Budget …</translation>
        </message>
        <message>
            <source>&amp;Year</source>
            <translation>&amp;Jahr</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>The year at a glance</source>
            <translation>Das Jahr auf einen Blick</translation>
        </message>
        <message>
            <source>Import Statement</source>
            <translation>Kontoauszug importieren</translation>
        </message>
        <message>
            <source>There is no budget to import into.</source>
            <translation>Es gibt kein Budget, in das importiert werden kann.</translation>
        </message>
        <message>
            <source>Open a budget or start a new one first.</source>
            <translation>Öffnen Sie zuerst ein Budget oder legen Sie ein neues an.</translation>
        </message>
        <message>
            <source>budget</source>
            <translation>Budget</translation>
        </message>
    </context>
    <context>
        <name>MainWin</name>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>Ctrl+Y</source>
            <translation>Ctrl+Y</translation>
        </message>
        <message>
            <source>Income item deletion</source>
            <translation>Einnahme löschen</translation>
        </message>
        <message>
            <source>You are about to delete an income item.</source>
            <translation>Sie sind dabei, eine Einnahme zu löschen.</translation>
        </message>
        <message>
            <source>Debt item deletion</source>
            <translation>Schuld löschen</translation>
        </message>
        <message>
            <source>You are about to delete a debt item.</source>
            <translation>Sie sind dabei, eine Schuld zu löschen.</translation>
        </message>
        <message>
            <source>Expenses item deletion</source>
            <translation>Ausgabe löschen</translation>
        </message>
        <message>
            <source>You are about to delete an expense item.</source>
            <translation>Sie sind dabei, eine Ausgabe zu löschen.</translation>
        </message>
        <message>
            <source>Savings item deletion</source>
            <translation>Sparkonto löschen</translation>
        </message>
        <message>
            <source>You are about to delete a savings item.</source>
            <translation>Sie sind dabei, ein Sparkonto zu löschen.</translation>
        </message>
        <message>
            <source>Inventory item deletion</source>
            <translation>Gegenstand löschen</translation>
        </message>
        <message>
            <source>You are about to delete an inventory item.</source>
            <translation>Sie sind dabei, einen Gegenstand des Inventars zu löschen.</translation>
        </message>
        <message>
            <source>Reminder item deletion</source>
            <translation>Erinnerung löschen</translation>
        </message>
        <message>
            <source>You are about to delete a reminder item.</source>
            <translation>Sie sind dabei, eine Erinnerung zu löschen.</translation>
        </message>
        <message>
            <source>Delete the income "%1" of %2?</source>
            <translation>Die Einnahme „%1“ über %2 löschen?</translation>
        </message>
        <message>
            <source>Delete the debt "%1" of %2?</source>
            <translation>Die Schuld „%1“ über %2 löschen?</translation>
        </message>
        <message>
            <source>Delete the expense "%1" of %2?</source>
            <translation>Die Ausgabe „%1“ über %2 löschen?</translation>
        </message>
        <message>
            <source>Delete the savings account "%1" of %2?</source>
            <translation>Das Sparkonto „%1“ mit %2 löschen?</translation>
        </message>
        <message>
            <source>Delete the item "%1" priced %2?</source>
            <translation>Den Gegenstand „%1“ zum Preis von %2 löschen?</translation>
        </message>
        <message>
            <source>Delete the reminder "%1" due %2?</source>
            <translation>Die Erinnerung „%1“ fällig am %2 löschen?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Not a number, so this row draws no slice: type digits with "%1" as the decimal point.</source>
            <translation>Keine Zahl, daher zeichnet diese Zeile kein Segment: Geben Sie Ziffern mit „%1“ als Dezimaltrennzeichen ein.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Öffnen …</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation>Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Save As...</source>
            <translation>&amp;Speichern unter …</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Spending Chart</source>
            <translation>Ausgabendiagramm</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Row %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>Choose a data file</source>
            <translation>Datendatei wählen</translation>
        </message>
        <message>
            <source>Could not read %1: %2</source>
            <translation>%1 konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>Loaded %1</source>
            <translation>%1 geladen</translation>
        </message>
        <message>
            <source>Save file as</source>
            <translation>Datei speichern unter</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 gespeichert</translation>
        </message>
        <message>
            <source>Spending rows</source>
            <translation>Ausgabenzeilen</translation>
        </message>
        <message>
            <source>Spending pie</source>
            <translation>Ausgabenkuchen</translation>
        </message>
    </context>
    <context>
        <name>NameField</name>
        <message>
            <source>a name, which the entry cannot do without</source>
            <translation>einen Namen, ohne den der Eintrag nicht auskommt</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>a sum of money in digits with "%1" as the decimal point and at most two decimals, from %2 to %3</source>
            <translation>einen Geldbetrag in Ziffern mit „%1“ als Dezimaltrennzeichen und höchstens zwei Nachkommastellen, von %2 bis %3</translation>
        </message>
        <message>
            <source>a rate in per cent in digits with "%1" as the decimal point, from %2 to %3, in at most %4 significant digits</source>
            <translation>einen Satz in Prozent in Ziffern mit „%1“ als Dezimaltrennzeichen, von %2 bis %3, mit höchstens %4 signifikanten Stellen</translation>
        </message>
        <message>
            <source>a price in digits with "%1" as the decimal point, from %2 to %3, in at most %4 significant digits</source>
            <translation>einen Preis in Ziffern mit „%1“ als Dezimaltrennzeichen, von %2 bis %3, mit höchstens %4 signifikanten Stellen</translation>
        </message>
        <message>
            <source>a number of months in digits, from %1 to %2 (left empty: %3)</source>
            <translation>eine Anzahl Monate in Ziffern, von %1 bis %2 (leer gelassen: %3)</translation>
        </message>
        <message>
            <source>a number of items in digits, from %1 to %2</source>
            <translation>eine Anzahl Gegenstände in Ziffern, von %1 bis %2</translation>
        </message>
        <message>
            <source>"%1" reads as %2 here, or as %3 in the plain form: type it as %4 or as %5.</source>
            <translation>„%1“ liest sich hier als %2 oder in der einfachen Form als %3: Geben Sie %4 oder %5 ein.</translation>
        </message>
        <message>
            <source>, in at most %1 characters</source>
            <translation>, in höchstens %1 Zeichen</translation>
        </message>
        <message>
            <source>The field "%1": %2</source>
            <translation>Das Feld „%1“: %2</translation>
        </message>
    </context>
    <context>
        <name>PieView</name>
        <message>
            <source>%1: %2, %3 % of the total</source>
            <translation>%1: %2, %3 % der Summe</translation>
        </message>
    </context>
    <context>
        <name>QAbstractFileIconProvider</name>
        <message>
            <source>Folder</source>
            <comment>All other platforms</comment>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <comment>All other platforms</comment>
            <translation>Verknüpfung</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
    </context>
    <context>
        <name>QIODevice</name>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
    </context>
    <context>
        <name>QXmlStream</name>
        <message>
            <source>Encountered incorrectly encoded content.</source>
            <translation>Falsch kodierter Inhalt gefunden.</translation>
        </message>
    </context>
    <context>
        <name>RecoveryDialog</name>
        <message>
            <source>Read-only</source>
            <translation>Schreibgeschützt</translation>
        </message>
        <message>
            <source>Unsaved changes</source>
            <translation>Ungespeicherte Änderungen</translation>
        </message>
        <message>
            <source>Restore in this window</source>
            <translation>In diesem Fenster wiederherstellen</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Keep for later</source>
            <translation>Für später aufbewahren</translation>
        </message>
    </context>
    <context>
        <name>RecoveryKeeper</name>
        <message>
            <source>The recovery folder %1 is a symbolic link, which is not followed. Save often.</source>
            <translation>Der Wiederherstellungsordner %1 ist ein symbolischer Link, dem nicht gefolgt wird. Speichern Sie oft.</translation>
        </message>
        <message>
            <source>Unsaved changes are not kept for recovery.</source>
            <translation>Ungespeicherte Änderungen werden nicht zur Wiederherstellung aufbewahrt.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written. Save often.</source>
            <translation>Der Ordner %1 ist nicht beschreibbar. Speichern Sie oft.</translation>
        </message>
        <message>
            <source>The recovery file %1 cannot be written (%2). Save often.</source>
            <translation>Die Wiederherstellungsdatei %1 kann nicht geschrieben werden (%2). Speichern Sie oft.</translation>
        </message>
        <message>
            <source>Untitled.zqf</source>
            <translation>Unbenannt.zqf</translation>
        </message>
        <message>
            <source>Recover unsaved changes</source>
            <translation>Ungespeicherte Änderungen wiederherstellen</translation>
        </message>
        <message>
            <source>The recovery folder %1 cannot be read, so unsaved changes kept there cannot be offered.</source>
            <translation>Der Wiederherstellungsordner %1 kann nicht gelesen werden; dort aufbewahrte ungespeicherte Änderungen können daher nicht angeboten werden.</translation>
        </message>
        <message>
            <source>Deleted, for they hold no kept changes: %1.</source>
            <translation>Gelöscht, da sie keine aufbewahrten Änderungen enthalten: %1.</translation>
        </message>
        <message>
            <source>Left alone, for they are not files of this program: %1.</source>
            <translation>Unberührt gelassen, da sie keine Dateien dieses Programms sind: %1.</translation>
        </message>
        <message>
            <source>Kept for a later start, for they cannot be read now: %1.</source>
            <translation>Für einen späteren Start aufbewahrt, da sie jetzt nicht gelesen werden können: %1.</translation>
        </message>
        <message>
            <source>Some entries of the recovery folder %1 cannot be recovered.</source>
            <translation>Einige Einträge des Wiederherstellungsordners %1 können nicht wiederhergestellt werden.</translation>
        </message>
        <message>
            <source>The kept changes could not be read, and are deleted.</source>
            <translation>Die aufbewahrten Änderungen konnten nicht gelesen werden und werden gelöscht.</translation>
        </message>
        <message>
            <source>The kept changes could not be read now; they are offered again at the next start.</source>
            <translation>Die aufbewahrten Änderungen konnten jetzt nicht gelesen werden; sie werden beim nächsten Start erneut angeboten.</translation>
        </message>
        <message>
            <source>File %1 is no longer the budget these changes were kept for.</source>
            <translation>Die Datei %1 ist nicht mehr das Budget, für das diese Änderungen aufbewahrt wurden.</translation>
        </message>
        <message>
            <source>They come back as a new budget; Save asks for a name.</source>
            <translation>Sie kehren als neues Budget zurück; Speichern fragt nach einem Namen.</translation>
        </message>
    </context>
    <context>
        <name>RemindersDock</name>
        <message>
            <source>Reminders</source>
            <translation>Erinnerungen</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Betreff</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>   Reminders</source>
            <translation>   Erinnerungen</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>SavingsDock</name>
        <message>
            <source>Savings</source>
            <translation>Ersparnisse</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Abheben</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Current Savings Balance:</source>
            <translation>Aktueller Sparsaldo:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Art</translation>
        </message>
        <message>
            <source>APR(%)</source>
            <translation>Jahreszins (%)</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>   Savings</source>
            <translation>   Ersparnisse</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>Statement</name>
        <message>
            <source>With them debts, savings accounts, items and reminders, as the table holds them.</source>
            <translation>Dazu Schulden, Sparkonten, Gegenstände und Erinnerungen, wie die Tabelle sie enthält.</translation>
        </message>
        <message>
            <source>The bank lists it as %1, not booked.</source>
            <translation>Die Bank führt sie als %1, nicht gebucht.</translation>
        </message>
        <message>
            <source>It has no booking date.</source>
            <translation>Sie hat kein Buchungsdatum.</translation>
        </message>
        <message>
            <source>"%1" is no amount.</source>
            <translation>„%1“ ist kein Betrag.</translation>
        </message>
        <message>
            <source>It says neither credit nor debit.</source>
            <translation>Sie nennt weder Gutschrift noch Lastschrift.</translation>
        </message>
        <message>
            <source>It declares a document type, which a bank statement never does.</source>
            <translation>Sie erklärt einen Dokumenttyp, was ein Kontoauszug nie tut.</translation>
        </message>
        <message>
            <source>Its elements are nested more than %1 deep.</source>
            <translation>Ihre Elemente sind mehr als %1 Ebenen tief verschachtelt.</translation>
        </message>
        <message>
            <source>It holds more than %1 entries; a statement holds at most %1.</source>
            <translation>Sie enthält mehr als %1 Buchungen; ein Kontoauszug enthält höchstens %1.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>It holds no CAMT.053 statement.</source>
            <translation>Sie enthält keinen CAMT.053-Kontoauszug.</translation>
        </message>
        <message>
            <source>day/month/year</source>
            <translation>Tag/Monat/Jahr</translation>
        </message>
        <message>
            <source>month/day/year</source>
            <translation>Monat/Tag/Jahr</translation>
        </message>
        <message>
            <source>year-month-day</source>
            <translation>Jahr-Monat-Tag</translation>
        </message>
        <message>
            <source>It holds no rows of columns: this is no statement.</source>
            <translation>Sie enthält keine Zeilen mit Spalten: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>It has a header but no rows.</source>
            <translation>Sie hat eine Kopfzeile, aber keine Zeilen.</translation>
        </message>
        <message>
            <source>No column holds dates: this is no statement.</source>
            <translation>Keine Spalte enthält Daten: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>No column holds amounts: this is no statement.</source>
            <translation>Keine Spalte enthält Beträge: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>It holds %1 MB; a statement holds at most %2 MB.</source>
            <translation>Sie umfasst %1 MB; ein Kontoauszug umfasst höchstens %2 MB.</translation>
        </message>
        <message>
            <source>The profile names no date column or no amount column.</source>
            <translation>Das Profil nennt keine Datums- oder keine Betragsspalte.</translation>
        </message>
        <message>
            <source>It holds %1 rows; a statement holds at most %2.</source>
            <translation>Sie enthält %1 Zeilen; ein Kontoauszug enthält höchstens %2.</translation>
        </message>
        <message>
            <source>A quote opened here is never closed.</source>
            <translation>Ein hier geöffnetes Anführungszeichen wird nie geschlossen.</translation>
        </message>
        <message>
            <source>It has %1 columns; a row holds at most %2.</source>
            <translation>Sie hat %1 Spalten; eine Zeile hat höchstens %2.</translation>
        </message>
        <message>
            <source>It has %1 columns where the rows have %2.</source>
            <translation>Sie hat %1 Spalten, wo die Zeilen %2 haben.</translation>
        </message>
        <message>
            <source>"%1" is no date (%2).</source>
            <translation>„%1“ ist kein Datum (%2).</translation>
        </message>
        <message>
            <source>It has no amount.</source>
            <translation>Sie hat keinen Betrag.</translation>
        </message>
        <message>
            <source>There is no budget %1.</source>
            <translation>Es gibt kein Budget %1.</translation>
        </message>
        <message>
            <source>Budget %1 is open in %2 (process %3 on %4); close it there first.</source>
            <translation>Das Budget %1 ist in %2 geöffnet (Prozess %3 auf %4); schließen Sie es dort zuerst.</translation>
        </message>
        <message>
            <source>another program</source>
            <translation>einem anderen Programm</translation>
        </message>
        <message>
            <source>Budget %1 is not protected against a second program writing it: its lock file cannot be made.</source>
            <translation>Das Budget %1 ist nicht davor geschützt, dass ein zweites Programm es schreibt: Seine Sperrdatei kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Budget %1 could not be opened. %2</source>
            <translation>Das Budget %1 konnte nicht geöffnet werden. %2</translation>
        </message>
        <message>
            <source>There is no statement profile named %1.</source>
            <translation>Es gibt kein Kontoauszugsprofil namens %1.</translation>
        </message>
        <message>
            <source>Statement %1 could not be read. %2</source>
            <translation>Der Kontoauszug %1 konnte nicht gelesen werden. %2</translation>
        </message>
        <message>
            <source>Statement %1: every date in column %2 reads both as day/month and as month/day. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Kontoauszug %1: Jedes Datum in Spalte %2 lässt sich als Tag/Monat wie als Monat/Tag lesen. Importieren Sie ihn einmal im Fenster, um das festzulegen, oder nennen Sie ein Profil mit --profile.</translation>
        </message>
        <message>
            <source>Statement %1: every amount reads both with "." and with "," as the decimal separator. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Kontoauszug %1: Jeder Betrag lässt sich mit „.“ wie mit „,“ als Dezimaltrennzeichen lesen. Importieren Sie ihn einmal im Fenster, um das festzulegen, oder nennen Sie ein Profil mit --profile.</translation>
        </message>
        <message>
            <source>Nothing was imported into %1. %2</source>
            <translation>In %1 wurde nichts importiert. %2</translation>
        </message>
        <message>
            <source>Skipped line %1 (%2): %3</source>
            <translation>Zeile %1 übersprungen (%2): %3</translation>
        </message>
        <message>
            <source>Skipped line %1: %2</source>
            <translation>Zeile %1 übersprungen: %2</translation>
        </message>
        <message>
            <source>Skipped transaction %1 (%2): %3</source>
            <translation>Transaktion %1 übersprungen (%2): %3</translation>
        </message>
        <message>
            <source>Skipped transaction %1: %2</source>
            <translation>Transaktion %1 übersprungen: %2</translation>
        </message>
        <message>
            <source>Skipped entry %1 (%2): %3</source>
            <translation>Eintrag %1 übersprungen (%2): %3</translation>
        </message>
        <message>
            <source>Skipped entry %1: %2</source>
            <translation>Eintrag %1 übersprungen: %2</translation>
        </message>
        <message>
            <source>Nothing new in %1; budget %2 is unchanged.</source>
            <translation>Nichts Neues in %1; das Budget %2 bleibt unverändert.</translation>
        </message>
        <message>
            <source>Budget %1 could not be saved; nothing was imported. %2</source>
            <translation>Das Budget %1 konnte nicht gespeichert werden; es wurde nichts importiert. %2</translation>
        </message>
        <message>
            <source>Imported %1 from %2 into %3: %4, %5.</source>
            <translation>%1 aus %2 in %3 importiert: %4, %5.</translation>
        </message>
        <message>
            <source>No backup of the previous version of %1 is kept: %2</source>
            <translation>Von der vorigen Fassung von %1 wird keine Sicherung aufbewahrt: %2</translation>
        </message>
        <message>
            <source>Its amount is 0.</source>
            <translation>Ihr Betrag ist 0.</translation>
        </message>
        <message>
            <source>imported on %1 from %2</source>
            <translation>importiert am %1 aus %2</translation>
        </message>
        <message>
            <source>deleted after import</source>
            <translation>nach dem Import gelöscht</translation>
        </message>
        <message>
            <source>likely the same as "%1" of %2, typed by hand</source>
            <translation>wohl dasselbe wie „%1“ vom %2, von Hand eingegeben</translation>
        </message>
        <message>
            <source>It corrects an earlier transaction; correct that entry by hand.</source>
            <translation>Sie berichtigt eine frühere Buchung; berichtigen Sie diesen Eintrag von Hand.</translation>
        </message>
        <message>
            <source>It has no date.</source>
            <translation>Sie hat kein Datum.</translation>
        </message>
        <message>
            <source>It cannot be copied for reading: %1</source>
            <translation>Sie kann zum Lesen nicht kopiert werden: %1</translation>
        </message>
        <message>
            <source>It holds %1 transactions; a statement holds at most %2.</source>
            <translation>Sie enthält %1 Buchungen; ein Kontoauszug enthält höchstens %2.</translation>
        </message>
        <message>
            <source>It holds no OFX statement that can be read.</source>
            <translation>Sie enthält keinen lesbaren OFX-Kontoauszug.</translation>
        </message>
        <message>
            <source>It holds more than %1 transactions; a statement holds at most %1.</source>
            <translation>Sie enthält mehr als %1 Buchungen; ein Kontoauszug enthält höchstens %1.</translation>
        </message>
        <message>
            <source>It holds no bank or card transactions.</source>
            <translation>Sie enthält keine Konto- oder Kartenbuchungen.</translation>
        </message>
        <message>
            <source>"%1" is no date.</source>
            <translation>„%1“ ist kein Datum.</translation>
        </message>
        <message>
            <source>budget table</source>
            <translation>Budgettabelle</translation>
        </message>
        <message>
            <source>It holds no budget table.</source>
            <translation>Sie enthält keine Budgettabelle.</translation>
        </message>
        <message>
            <source>%1 debts, savings accounts, items and reminders in it are not taken in: a statement brings incomes and expenses.</source>
            <translation>%1 Schulden, Sparkonten, Gegenstände und Erinnerungen darin werden nicht übernommen: Ein Kontoauszug bringt Einnahmen und Ausgaben.</translation>
        </message>
        <message>
            <source>It is empty.</source>
            <translation>Sie ist leer.</translation>
        </message>
        <message>
            <source>It is no text file: this is no statement.</source>
            <translation>Sie ist keine Textdatei: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>There is no such file.</source>
            <translation>Diese Datei gibt es nicht.</translation>
        </message>
        <message>
            <source>It is no ordinary file but a folder, a named pipe, a device or the like.</source>
            <translation>Es ist keine gewöhnliche Datei, sondern ein Ordner, eine benannte Pipe, ein Gerät oder Ähnliches.</translation>
        </message>
        <message>
            <source>Budget %1 is open in %2 (process %3 on %4, another computer) since %5; close it there first, or open it in the window to take its lock over.</source>
            <translation>Das Budget %1 ist seit %5 in %2 geöffnet (Prozess %3 auf %4, einem anderen Computer); schließen Sie es dort zuerst oder öffnen Sie es im Fenster, um seine Sperre zu übernehmen.</translation>
        </message>
        <message>
            <source>It stands before the header.</source>
            <translation>Sie steht vor der Kopfzeile.</translation>
        </message>
        <message>
            <source>It stands before the rows.</source>
            <translation>Sie steht vor den Zeilen.</translation>
        </message>
        <message>
            <source>It holds a text of more than %1 characters: this is no statement.</source>
            <translation>Sie enthält einen Text von mehr als %1 Zeichen: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>It holds a tag of more than %1 characters: this is no statement.</source>
            <translation>Sie enthält eine Marke von mehr als %1 Zeichen: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>Its tags are nested more than %1 deep: this is no statement.</source>
            <translation>Ihre Marken sind mehr als %1 Ebenen tief verschachtelt: Das ist kein Kontoauszug.</translation>
        </message>
        <message>
            <source>It holds more than %1 transactions; an OFX statement holds at most %1.</source>
            <translation>Sie enthält mehr als %1 Umsätze; ein OFX-Kontoauszug enthält höchstens %1.</translation>
        </message>
        <message>
            <source>It ends inside its transaction %1, before the statement's end: the file is cut short. Download it again.</source>
            <translation>Sie endet mitten in ihrem Umsatz %1, vor dem Ende des Kontoauszugs: Die Datei ist abgeschnitten. Laden Sie sie erneut herunter.</translation>
        </message>
        <message>
            <source>It ends before the statement's end: the file is cut short. Download it again.</source>
            <translation>Sie endet vor dem Ende des Kontoauszugs: Die Datei ist abgeschnitten. Laden Sie sie erneut herunter.</translation>
        </message>
        <message>
            <source>Batch of %1 transactions</source>
            <translation>Sammelbuchung von %1 Umsätzen</translation>
        </message>
        <message>
            <source>It holds bytes that are no UTF-8 text.</source>
            <translation>Sie enthält Bytes, die kein UTF-8-Text sind.</translation>
        </message>
        <message>
            <source>"%1" says neither debit nor credit.</source>
            <translation>„%1“ sagt weder Soll noch Haben.</translation>
        </message>
        <message>
            <source>It follows the last row.</source>
            <translation>Sie folgt auf die letzte Zeile.</translation>
        </message>
        <message>
            <source>Profile %1, kept for files with this header, reverses signs; it reads %2 only when named with --profile.</source>
            <translation>Profil %1, für Dateien mit dieser Kopfzeile behalten, kehrt die Vorzeichen um; es liest %2 nur, wenn es mit --profile genannt wird.</translation>
        </message>
        <message>
            <source>Read by profile %1.</source>
            <translation>Gelesen nach Profil %1.</translation>
        </message>
        <message>
            <source>Statement %1: most of its rows are above zero and nothing in it says whether they are payments or purchases, as on a card statement that lists its purchases above zero. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Kontoauszug %1: Die meisten seiner Zeilen liegen über null, und nichts darin sagt, ob es Zahlungen oder Einkäufe sind, wie bei einer Kartenabrechnung, die ihre Einkäufe über null aufführt. Importieren Sie ihn einmal im Fenster, um es zu sagen, oder nennen Sie ein Profil mit --profile.</translation>
        </message>
        <message>
            <source>There are no transactions in %1; budget %2 is unchanged.</source>
            <translation>In %1 stehen keine Umsätze; Budget %2 bleibt unverändert.</translation>
        </message>
        <message>
            <source>Nothing was imported from %1: none of its %2 rows could be taken.</source>
            <translation>Aus %1 wurde nichts importiert: Keine seiner %2 Zeilen konnte übernommen werden.</translation>
        </message>
        <message>
            <source>It is a balance, no transaction.</source>
            <translation>Sie ist ein Saldo, kein Umsatz.</translation>
        </message>
        <message>
            <source>"%1" is beyond the largest amount, %2.</source>
            <translation>„%1“ liegt jenseits des größten Betrags, %2.</translation>
        </message>
        <message>
            <source>"%1" has more than two decimals.</source>
            <translation>„%1“ hat mehr als zwei Nachkommastellen.</translation>
        </message>
        <message>
            <source>The file ends inside this transaction: it is cut short.</source>
            <translation>Die Datei endet mitten in diesem Umsatz: Sie ist abgeschnitten.</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>transaction %1</source>
            <translation>Umsatz %1</translation>
        </message>
        <message>
            <source>entry %1</source>
            <translation>Buchung %1</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Transaction</source>
            <translation>Umsatz</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>Buchung</translation>
        </message>
        <message>
            <source>Skipped %1 (%2, %3, %4): %5</source>
            <translation>%1 übersprungen (%2, %3, %4): %5</translation>
        </message>
        <message>
            <source>Skipped %1: %2</source>
            <translation>%1 übersprungen: %2</translation>
        </message>
        <message>
            <source>Statement %1: every date reads both as day/month and as month/day. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Kontoauszug %1: Jedes Datum lässt sich als Tag/Monat wie als Monat/Tag lesen. Importieren Sie ihn einmal im Fenster, um es festzulegen, oder nennen Sie ein Profil mit --profile.</translation>
        </message>
        <message>
            <source>It cannot be read with certainty: the OFX reader passed over a transaction before it.</source>
            <translation>Sie lässt sich nicht sicher lesen: Der OFX-Leser hat einen Umsatz davor übergangen.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n incomes</source>
            <translation>
                <numerusform>%n Einnahme</numerusform>
                <numerusform>%n Einnahmen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n expenses</source>
            <translation>
                <numerusform>%n Ausgabe</numerusform>
                <numerusform>%n Ausgaben</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statement::ImportRowsModel</name>
        <message>
            <source>Reminder on %1, %2</source>
            <translation>Erinnerung am %1, %2</translation>
        </message>
        <message>
            <source>Inventory item</source>
            <translation>Inventargegenstand</translation>
        </message>
        <message>
            <source>Savings account</source>
            <translation>Sparkonto</translation>
        </message>
        <message>
            <source>Debt in %1, %2</source>
            <translation>Schuld in %1, %2</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Becomes</source>
            <translation>Wird zu</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Expense in %1, %2</source>
            <translation>Ausgabe in %1, %2</translation>
        </message>
        <message>
            <source>Income in %1, %2</source>
            <translation>Einnahme in %1, %2</translation>
        </message>
    </context>
    <context>
        <name>Statement::ImportSession</name>
        <message>
            <source>%1 (%2): %3 rows; %4 imported before, %5 likely typed by hand already.</source>
            <translation>%1 (%2): %3 Zeilen; %4 schon früher importiert, %5 wohl schon von Hand eingegeben.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>%1 (%2): %3; %4, %5.</source>
            <translation>%1 (%2): %3; %4, %5.</translation>
        </message>
        <message numerus="yes">
            <source>%n rows could not be read.</source>
            <translation>
                <numerusform>%n Zeile konnte nicht gelesen werden.</numerusform>
                <numerusform>%n Zeilen konnten nicht gelesen werden.</numerusform>
            </translation>
        </message>
        <message>
            <source>Ticked rows are imported; nothing changes until Import.</source>
            <translation>Angehakte Zeilen werden importiert; bis „Importieren“ ändert sich nichts.</translation>
        </message>
        <message>
            <source>signs reversed (a card statement)</source>
            <translation>Vorzeichen umgekehrt (eine Kartenabrechnung)</translation>
        </message>
        <message>
            <source>signs as written</source>
            <translation>Vorzeichen wie geschrieben</translation>
        </message>
        <message>
            <source>dates %1</source>
            <translation>Daten %1</translation>
        </message>
        <message>
            <source>decimal comma</source>
            <translation>Dezimalkomma</translation>
        </message>
        <message>
            <source>decimal point</source>
            <translation>Dezimalpunkt</translation>
        </message>
        <message>
            <source>debit/credit mark in column %1</source>
            <translation>Soll/Haben-Kennzeichen in Spalte %1</translation>
        </message>
        <message>
            <source>Read by the profile "%1", kept for this header: %2.</source>
            <translation>Gelesen nach dem Profil „%1“, für diese Kopfzeile behalten: %2.</translation>
        </message>
        <message>
            <source>%1 (%2): there are no transactions in it.</source>
            <translation>%1 (%2): Es stehen keine Umsätze darin.</translation>
        </message>
        <message numerus="yes">
            <source>%n lines are no transactions.</source>
            <translation>
                <numerusform>%n Zeile ist kein Umsatz.</numerusform>
                <numerusform>%n Zeilen sind keine Umsätze.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n rows</source>
            <translation>
                <numerusform>%n Zeile</numerusform>
                <numerusform>%n Zeilen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n imported before</source>
            <translation>
                <numerusform>%n schon früher importiert</numerusform>
                <numerusform>%n schon früher importiert</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n likely typed by hand already</source>
            <translation>
                <numerusform>%n wohl schon von Hand eingegeben</numerusform>
                <numerusform>%n wohl schon von Hand eingegeben</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StatementImportDialog</name>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>column %1</source>
            <translation>Spalte %1</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(keine)</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importieren</translation>
        </message>
        <message>
            <source>Every date could be read as day/month or as month/day: say which under Dates.</source>
            <translation>Jedes Datum lässt sich als Tag/Monat oder als Monat/Tag lesen: Legen Sie es unter „Daten“ fest.</translation>
        </message>
        <message>
            <source>Every amount could be read with "." or with "," as its decimal separator: say which under Decimal separator.</source>
            <translation>Jeder Betrag lässt sich mit „.“ oder mit „,“ als Dezimaltrennzeichen lesen: Legen Sie es unter „Dezimaltrennzeichen“ fest.</translation>
        </message>
        <message>
            <source>Most rows are above zero, and nothing in the file says whether they are payments or purchases: tick this for a card statement that lists its purchases above zero.</source>
            <translation>Die meisten Zeilen liegen über null, und nichts in der Datei sagt, ob es Zahlungen oder Einkäufe sind: Kreuzen Sie dies für eine Kartenabrechnung an, die ihre Einkäufe über null aufführt.</translation>
        </message>
    </context>
    <context>
        <name>StatementImportRoad</name>
        <message>
            <source>Import Statement</source>
            <translation>Kontoauszug importieren</translation>
        </message>
        <message>
            <source>Choose a bank statement</source>
            <translation>Kontoauszug wählen</translation>
        </message>
        <message>
            <source>Bank statements (*.csv *.txt *.ofx *.qfx *.xml *.qif);;All files (*)</source>
            <translation>Kontoauszüge (*.csv *.txt *.ofx *.qfx *.xml *.qif);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Statement %1 could not be read.</source>
            <translation>Der Kontoauszug %1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Nothing was imported from %1.</source>
            <translation>Aus %1 wurde nichts importiert.</translation>
        </message>
        <message numerus="yes">
            <source>Import %n entries from %1</source>
            <translation>
                <numerusform>%n Eintrag aus %1 importieren</numerusform>
                <numerusform>%n Einträge aus %1 importieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>%1 wird gelesen …</translation>
        </message>
        <message>
            <source>Matching the rows with the budget…</source>
            <translation>Die Zeilen werden mit dem Budget abgeglichen …</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>SystemFault</name>
        <message>
            <source>The system gave no reason.</source>
            <translation>Das System nannte keinen Grund.</translation>
        </message>
    </context>
    <context>
        <name>WindowMemory</name>
        <message>
            <source>&amp;Recent Budgets</source>
            <translation>&amp;Zuletzt geöffnete Budgets</translation>
        </message>
        <message>
            <source>No recent budgets</source>
            <translation>Keine zuletzt geöffneten Budgets</translation>
        </message>
    </context>
    <context>
        <name>YearTable</name>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Schulden</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Total income</source>
            <translation>Einnahmen gesamt</translation>
        </message>
        <message>
            <source>Total debt</source>
            <translation>Schulden gesamt</translation>
        </message>
        <message>
            <source>Total expenses</source>
            <translation>Ausgaben gesamt</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Running balance</source>
            <translation>Laufender Saldo</translation>
        </message>
        <message>
            <source>Savings balance</source>
            <translation>Sparsaldo</translation>
        </message>
        <message>
            <source>A past month shows no savings balance where an account was open then: the budget keeps what each account holds now, not what it held at the end of each month.</source>
            <translation>Ein vergangener Monat zeigt keinen Sparsaldo, wenn damals schon ein Konto bestand: Das Budget kennt nur den heutigen Stand jedes Kontos, nicht den Stand am Ende jedes Monats.</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Durchschnitt</translation>
        </message>
    </context>
    <context>
        <name>YearTableModel</name>
        <message>
            <source>out of range</source>
            <translation>außer Bereich</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation>%1, %2: %3</translation>
        </message>
        <message>
            <source>%1, %2: none</source>
            <translation>%1, %2: kein Wert</translation>
        </message>
        <message>
            <source>%1, %2: not known</source>
            <translation>%1, %2: nicht bekannt</translation>
        </message>
        <message>
            <source>An entry of this month holds a figure that cannot be counted to the cent.</source>
            <translation>Ein Eintrag dieses Monats enthält einen Wert, der sich nicht auf den Cent genau rechnen lässt.</translation>
        </message>
    </context>
    <context>
        <name>YearWindow</name>
        <message>
            <source>%1 has no month page in this budget.</source>
            <translation>%1 hat in diesem Budget keine Monatsseite.</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>The year before</source>
            <translation>Das Jahr davor</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <translation>&amp;Zeigen:</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>The year after</source>
            <translation>Das Jahr danach</translation>
        </message>
        <message>
            <source>Year table</source>
            <translation>Jahrestabelle</translation>
        </message>
        <message>
            <source>Every income, debt and expense by name, month by month, with the totals and balances</source>
            <translation>Jede Einnahme, Schuld und Ausgabe nach Namen, Monat für Monat, mit den Summen und Salden</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>&amp;Exportieren</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>This &amp;Table as Shown...</source>
            <translation>Diese &amp;Tabelle wie angezeigt …</translation>
        </message>
        <message>
            <source>Entries of the &amp;Month Shown...</source>
            <translation>Einträge des angezeigten &amp;Monats …</translation>
        </message>
        <message>
            <source>Entries of the &amp;Year...</source>
            <translation>Einträge des &amp;Jahres …</translation>
        </message>
        <message>
            <source>The &amp;Whole Budget...</source>
            <translation>Das &amp;ganze Budget …</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken …</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save as P&amp;DF...</source>
            <translation>Als PD&amp;F speichern …</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>Ctrl+W</source>
            <translation>Ctrl+W</translation>
        </message>
        <message>
            <source>&amp;Previous Year</source>
            <translation>&amp;Voriges Jahr</translation>
        </message>
        <message>
            <source>Ctrl+PgUp</source>
            <translation>Ctrl+PgUp</translation>
        </message>
        <message>
            <source>&amp;Next Year</source>
            <translation>&amp;Nächstes Jahr</translation>
        </message>
        <message>
            <source>Ctrl+PgDown</source>
            <translation>Ctrl+PgDown</translation>
        </message>
        <message>
            <source>&amp;Last Twelve Months</source>
            <translation>&amp;Letzte zwölf Monate</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Spending</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Income, spending and balance by month</source>
            <translation>Einnahmen, Ausgaben und Saldo nach Monat</translation>
        </message>
        <message>
            <source>%1: income %2, spending %3, balance %4</source>
            <translation>%1: Einnahmen %2, Ausgaben %3, Saldo %4</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Jahr %1</translation>
        </message>
        <message>
            <source>Entries of %1...</source>
            <translation>Einträge von %1 …</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>Last twelve months</source>
            <translation>Letzte zwölf Monate</translation>
        </message>
        <message>
            <source>Export the Year Table</source>
            <translation>Jahrestabelle exportieren</translation>
        </message>
        <message>
            <source>year %1.csv</source>
            <translation>Jahr %1.csv</translation>
        </message>
        <message>
            <source>CSV tables (*.csv)</source>
            <translation>CSV-Tabellen (*.csv)</translation>
        </message>
        <message>
            <source>The year table was not written to %1.</source>
            <translation>Die Jahrestabelle wurde nicht in %1 geschrieben.</translation>
        </message>
        <message>
            <source>budget.csv</source>
            <translation>Budget.csv</translation>
        </message>
        <message>
            <source>No month page is shown.</source>
            <translation>Es wird keine Monatsseite angezeigt.</translation>
        </message>
        <message>
            <source>Show the month page to export in the main window first.</source>
            <translation>Zeigen Sie zuerst im Hauptfenster die zu exportierende Monatsseite an.</translation>
        </message>
        <message>
            <source>budget %1-%2.csv</source>
            <translation>Budget %1-%2.csv</translation>
        </message>
        <message>
            <source>budget %1.csv</source>
            <translation>Budget %1.csv</translation>
        </message>
        <message>
            <source>Export Entries</source>
            <translation>Einträge exportieren</translation>
        </message>
        <message>
            <source>The entries were not written to %1.</source>
            <translation>Die Einträge wurden nicht in %1 geschrieben.</translation>
        </message>
        <message>
            <source>Print the Year</source>
            <translation>Jahr drucken</translation>
        </message>
        <message>
            <source>Save the Year as PDF</source>
            <translation>Jahr als PDF speichern</translation>
        </message>
        <message>
            <source>year %1.pdf</source>
            <translation>Jahr %1.pdf</translation>
        </message>
        <message>
            <source>PDF documents (*.pdf)</source>
            <translation>PDF-Dokumente (*.pdf)</translation>
        </message>
        <message>
            <source>The year was not written to %1.</source>
            <translation>Das Jahr wurde nicht in %1 geschrieben.</translation>
        </message>
    </context>
    <context>
        <name>ZeltoCalendarWidget</name>
        <message>
            <source>Previous Month</source>
            <translation>Voriger Monat</translation>
        </message>
        <message>
            <source>Next Month</source>
            <translation>Nächster Monat</translation>
        </message>
        <message numerus="yes">
            <source>%1, %n reminders are due</source>
            <translation>
                <numerusform>%1, eine Erinnerung ist fällig</numerusform>
                <numerusform>%1, %n Erinnerungen sind fällig</numerusform>
            </translation>
        </message>
        <message>
            <source>Reminder calendar</source>
            <translation>Erinnerungskalender</translation>
        </message>
    </context>
    <context>
        <name>aboutDialog</name>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget v1.08</source>
            <translation>ZeltoQuelm Budget v1.08</translation>
        </message>
        <message>
            <source>recording software.</source>
            <translation>und Haushaltsbuchprogramm.</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget is budgeting and fiscal</source>
            <translation>ZeltoQuelm Budget ist ein Budget-</translation>
        </message>
        <message>
            <source>Keep every month of your money in view.</source>
            <translation>Behalten Sie jeden Monat Ihres Geldes im Blick.</translation>
        </message>
    </context>
    <context>
        <name>debtDialog</name>
        <message>
            <source>Debt Info</source>
            <translation>Schuld</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Schulden</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Due Date:</source>
            <translation>&amp;Fällig am:</translation>
        </message>
        <message>
            <source>&amp;Priority Level:</source>
            <translation>&amp;Priorität:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>AP&amp;R(%):</source>
            <translation>&amp;Jahreszins (%):</translation>
        </message>
        <message>
            <source>Priority Level:</source>
            <translation>Priorität:</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Weitere Angaben:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>No. of &amp;Months:</source>
            <translation>Anzahl &amp;Monate:</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HOCH</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MITTEL</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>NIEDRIG</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>KEINE</translation>
        </message>
    </context>
    <context>
        <name>donationDialog</name>
        <message>
            <source>Donate? Why?</source>
            <translation>Spenden? Warum?</translation>
        </message>
        <message>
            <source>"Who donates for free software anyway?" The</source>
            <translation>„Wer spendet schon für freie Software?“ Die</translation>
        </message>
        <message>
            <source>answer is: Millions upon millions of people. Some of</source>
            <translation>Antwort: Millionen und Abermillionen Menschen. Einige</translation>
        </message>
        <message>
            <source>the greatest innovations in software were</source>
            <translation>der größten Neuerungen in der Software wurden</translation>
        </message>
        <message>
            <source>powered by generous donors. Donating benefits</source>
            <translation>von großzügigen Spendern getragen. Spenden nützt</translation>
        </message>
        <message>
            <source>both creators and users. Benefits? What benefits?</source>
            <translation>Entwicklern wie Nutzern. Nutzen? Welcher Nutzen?</translation>
        </message>
        <message>
            <source>1. Donations fund bug fixes, useful additional</source>
            <translation>1. Spenden finanzieren Fehlerbehebungen, nützliche</translation>
        </message>
        <message>
            <source>features, new and better software. Donations</source>
            <translation>Funktionen, neue und bessere Software. Spenden</translation>
        </message>
        <message>
            <source>fund the useful ZeltoQuelm Budget software, which</source>
            <translation>finanzieren das nützliche ZeltoQuelm Budget, was</translation>
        </message>
        <message>
            <source>of course, benefits users.</source>
            <translation>natürlich den Nutzern zugutekommt.</translation>
        </message>
        <message>
            <source>2. Users become part of a community that suggests</source>
            <translation>2. Nutzer werden Teil einer Gemeinschaft, die</translation>
        </message>
        <message>
            <source>additional features that direct the development of</source>
            <translation>Funktionen vorschlägt und so die Entwicklung von</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget. Thereby, maximizing benefit to</source>
            <translation>ZeltoQuelm Budget lenkt – zum größten Nutzen für</translation>
        </message>
        <message>
            <source>the end user.</source>
            <translation>die Endnutzer.</translation>
        </message>
        <message>
            <source>3. Need more incentive. Donators will get discounts </source>
            <translation>3. Noch ein Anreiz: Spender erhalten Rabatt </translation>
        </message>
        <message>
            <source>for the upcoming commercial version called</source>
            <translation>auf die kommende kommerzielle Version</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget Professional.</source>
            <translation>ZeltoQuelm Budget Professional.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Spenden</translation>
        </message>
    </context>
    <context>
        <name>editedIncomeDialog</name>
        <message>
            <source>Income Info</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Datum:</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>&amp;Art:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>Ta&amp;x(%):</source>
            <translation>&amp;Steuer (%):</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Art:</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Weitere Angaben:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>GEHALT</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>AKTIENVERKAUF</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>SCHULDSCHEIN</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>ENTNAHME</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>SONSTIGES</translation>
        </message>
    </context>
    <context>
        <name>expensesDialog</name>
        <message>
            <source>Expense Info</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Due Date:</source>
            <translation>&amp;Fällig am:</translation>
        </message>
        <message>
            <source>&amp;Priority Level:</source>
            <translation>&amp;Priorität:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>P&amp;enalty:</source>
            <translation>Säumnis&amp;gebühr:</translation>
        </message>
        <message>
            <source>Priority Level:</source>
            <translation>Priorität:</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Weitere Angaben:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HOCH</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MITTEL</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>NIEDRIG</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>KEINE</translation>
        </message>
    </context>
    <context>
        <name>getMoneyDialog</name>
        <message>
            <source>Get Money info</source>
            <translation>Abheben</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Abheben</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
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
        <name>incomeDialog</name>
        <message>
            <source>Income Info</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Datum:</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>&amp;Art:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>Ta&amp;x(%):</source>
            <translation>&amp;Steuer (%):</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Art:</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Weitere Angaben:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>GEHALT</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>AKTIENVERKAUF</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>SCHULDSCHEIN</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>ENTNAHME</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>SONSTIGES</translation>
        </message>
    </context>
    <context>
        <name>incomeStatementDialog</name>
        <message>
            <source>Income Statement</source>
            <translation>Einnahmen-Ausgaben-Rechnung</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>itemDialog</name>
        <message>
            <source>Item Info</source>
            <translation>Gegenstand</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Gegenstand</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>N&amp;umber:</source>
            <translation>An&amp;zahl:</translation>
        </message>
        <message>
            <source>&amp;Price:</source>
            <translation>&amp;Preis:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&amp;IDCode:</source>
            <translation>&amp;ID-Code:</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>ZeltoQuelm Budget: month-by-month budgeting.</source>
            <translation>ZeltoQuelm Budget: Budgetplanung Monat für Monat.</translation>
        </message>
        <message>
            <source>Write the budget as a CSV table to &lt;csv&gt; and end, without a window.</source>
            <translation>Das Budget als CSV-Tabelle nach &lt;csv&gt; schreiben und ohne Fenster enden.</translation>
        </message>
        <message>
            <source>With --export: only the entries of &lt;year&gt;.</source>
            <translation>Mit --export: nur die Einträge des Jahres &lt;year&gt;.</translation>
        </message>
        <message>
            <source>A budget document (.zqf) to open.</source>
            <translation>Ein zu öffnendes Budgetdokument (.zqf).</translation>
        </message>
        <message>
            <source>--export needs one budget file: --export FILE.csv [--year YYYY] BUDGET.zqf</source>
            <translation>--export braucht eine Budgetdatei: --export DATEI.csv [--year JJJJ] BUDGET.zqf</translation>
        </message>
        <message>
            <source>--year takes a year in digits, as 2026.</source>
            <translation>--year nimmt ein Jahr in Ziffern, etwa 2026.</translation>
        </message>
        <message>
            <source>Give one budget file at most.</source>
            <translation>Geben Sie höchstens eine Budgetdatei an.</translation>
        </message>
        <message>
            <source>Import a bank statement (CSV, OFX, QFX, CAMT.053 or QIF) into the budget given, save it and end, without a window.</source>
            <translation>Einen Kontoauszug (CSV, OFX, QFX, CAMT.053 oder QIF) in das angegebene Budget importieren, es speichern und ohne Fenster beenden.</translation>
        </message>
        <message>
            <source>statement</source>
            <translation>Kontoauszug</translation>
        </message>
        <message>
            <source>With --import: read a CSV statement by the profile of that name, kept when it was imported in the window.</source>
            <translation>Mit --import: einen CSV-Kontoauszug nach dem Profil dieses Namens lesen, das beim Import im Fenster gespeichert wurde.</translation>
        </message>
        <message>
            <source>name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Give one budget file to import into.</source>
            <translation>Geben Sie eine Budgetdatei an, in die importiert wird.</translation>
        </message>
    </context>
    <context>
        <name>recoveryDialog</name>
        <message>
            <source>Budgets with kept changes</source>
            <translation>Budgets mit aufbewahrten Änderungen</translation>
        </message>
        <message>
            <source>Recover unsaved changes</source>
            <translation>Ungespeicherte Änderungen wiederherstellen</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget was not closed properly. Unsaved changes to these budgets were kept.</source>
            <translation>ZeltoQuelm Budget wurde nicht ordnungsgemäß beendet. Ungespeicherte Änderungen an diesen Budgets wurden aufbewahrt.</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Last changed</source>
            <translation>Zuletzt geändert</translation>
        </message>
        <message>
            <source>Comes back as</source>
            <translation>Kommt zurück als</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Discard</source>
            <translation>&amp;Verwerfen</translation>
        </message>
        <message>
            <source>&amp;Keep for Later</source>
            <translation>Für s&amp;päter aufbewahren</translation>
        </message>
        <message>
            <source>Restore opens a budget in this window as unsaved changes to its document, one budget at a time. Discard deletes its kept changes. Keep for Later offers it again at the next start, as does Cancel for every budget.</source>
            <translation>Wiederherstellen öffnet ein Budget in diesem Fenster als ungespeicherte Änderungen an seinem Dokument, ein Budget nach dem anderen. Verwerfen löscht seine aufbewahrten Änderungen. Für später aufbewahren bietet es beim nächsten Start wieder an, wie Abbrechen für jedes Budget.</translation>
        </message>
    </context>
    <context>
        <name>reminderDialog</name>
        <message>
            <source>Reminder Info</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Betreff:</translation>
        </message>
        <message>
            <source>&amp;Date &amp;&amp; Time:</source>
            <translation>&amp;Datum &amp;&amp; Uhrzeit:</translation>
        </message>
        <message>
            <source>&amp;Message:</source>
            <translation>&amp;Nachricht:</translation>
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
        <name>saveMoneyDialog</name>
        <message>
            <source>Save Money Info</source>
            <translation>Sparen</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Sparen</translation>
        </message>
        <message>
            <source>&amp;Select Savings:</source>
            <translation>Spar&amp;konto wählen:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>Select Savings:</source>
            <translation>Sparkonto wählen:</translation>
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
        <name>savingsDialog</name>
        <message>
            <source>Savings Info</source>
            <translation>Sparkonto</translation>
        </message>
        <message>
            <source>Savings</source>
            <translation>Ersparnisse</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>&amp;Art:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>A&amp;PR(%):</source>
            <translation>&amp;Jahreszins (%):</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Art:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>D&amp;escription:</source>
            <translation>B&amp;eschreibung:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Datum:</translation>
        </message>
        <message>
            <source>STOCK</source>
            <translation>AKTIEN</translation>
        </message>
        <message>
            <source>BANK</source>
            <translation>BANK</translation>
        </message>
    </context>
    <context>
        <name>statementImportDialog</name>
        <message>
            <source>&amp;Transaction id:</source>
            <translation>&amp;Umsatzkennung:</translation>
        </message>
        <message>
            <source>Pa&amp;yee:</source>
            <translation>&amp;Empfänger:</translation>
        </message>
        <message>
            <source>C&amp;redit:</source>
            <translation>&amp;Haben:</translation>
        </message>
        <message>
            <source>De&amp;bit:</source>
            <translation>S&amp;oll:</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Betrag:</translation>
        </message>
        <message>
            <source>Date colu&amp;mn:</source>
            <translation>Datums&amp;spalte:</translation>
        </message>
        <message>
            <source>Import Statement</source>
            <translation>Kontoauszug importieren</translation>
        </message>
        <message>
            <source>How the file is read</source>
            <translation>Wie die Datei gelesen wird</translation>
        </message>
        <message>
            <source>&amp;Dates:</source>
            <translation>&amp;Daten:</translation>
        </message>
        <message>
            <source>day/month/year</source>
            <translation>Tag/Monat/Jahr</translation>
        </message>
        <message>
            <source>month/day/year</source>
            <translation>Monat/Tag/Jahr</translation>
        </message>
        <message>
            <source>year-month-day</source>
            <translation>Jahr-Monat-Tag</translation>
        </message>
        <message>
            <source>Decimal &amp;separator:</source>
            <translation>Dezimal&amp;trennzeichen:</translation>
        </message>
        <message>
            <source>point (1,234.56)</source>
            <translation>Punkt (1,234.56)</translation>
        </message>
        <message>
            <source>comma (1.234,56)</source>
            <translation>Komma (1.234,56)</translation>
        </message>
        <message>
            <source>&amp;Card statement: purchases above zero</source>
            <translation>&amp;Kartenabrechnung: Einkäufe über null</translation>
        </message>
        <message>
            <source>&amp;Keep these choices as the profile</source>
            <translation>Diese &amp;Wahl als Profil behalten</translation>
        </message>
        <message>
            <source>Profile name</source>
            <translation>Profilname</translation>
        </message>
        <message>
            <source>Statement rows</source>
            <translation>Zeilen des Kontoauszugs</translation>
        </message>
        <message>
            <source>&amp;Nature of the selected incomes:</source>
            <translation>&amp;Art der gewählten Einnahmen:</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>GEHALT</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>AKTIENVERKAUF</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>SCHULDSCHEIN</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>ENTNAHME</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>SONSTIGES</translation>
        </message>
        <message>
            <source>&amp;Priority of the selected expenses:</source>
            <translation>&amp;Priorität der gewählten Ausgaben:</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HOCH</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MITTEL</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>NIEDRIG</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>KEINE</translation>
        </message>
        <message>
            <source>Lines not imported, and why:</source>
            <translation>Nicht importierte Zeilen und warum:</translation>
        </message>
        <message>
            <source>Lines not imported</source>
            <translation>Nicht importierte Zeilen</translation>
        </message>
        <message>
            <source>D&amp;ebit/credit mark:</source>
            <translation>Soll/Haben-Kenn&amp;zeichen:</translation>
        </message>
    </context>
</TS>
