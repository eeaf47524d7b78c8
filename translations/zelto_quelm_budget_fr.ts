<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>BudgetCsv</name>
        <message>
            <source>%1 cannot be read: %2</source>
            <translation>%1 ne peut pas être lu : %2</translation>
        </message>
        <message>
            <source>%1 cannot be written: %2</source>
            <translation>%1 ne peut pas être écrit : %2</translation>
        </message>
        <message>
            <source>A quoted field is not closed before the end of the file; that record was read to the end.</source>
            <translation>Un champ entre guillemets n’est pas fermé avant la fin du fichier ; cet enregistrement a été lu jusqu’à la fin.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>It is larger than a budget may be (%1 MiB).</source>
            <translation>Il est plus grand qu’un budget ne peut l’être (%1 Mio).</translation>
        </message>
    </context>
    <context>
        <name>BudgetCsv::TableReader</name>
        <message>
            <source>The kind "%1" is none of Income, Debt, Expense, Savings, Item and Reminder.</source>
            <translation>Le type « %1 » n’est aucun de Income, Debt, Expense, Savings, Item et Reminder.</translation>
        </message>
        <message>
            <source>It has no date.</source>
            <translation>Il n’a pas de date.</translation>
        </message>
        <message>
            <source>The date "%1" is no date in the form %2.</source>
            <translation>La date « %1 » n’est pas une date de la forme %2.</translation>
        </message>
        <message>
            <source>"%1" is none of %2.</source>
            <translation>« %1 » n’est aucune des valeurs %2.</translation>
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
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Solde</translation>
        </message>
        <message>
            <source>Current Budget Balance:</source>
            <translation>Solde actuel du budget :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totaux</translation>
        </message>
        <message>
            <source>Total Monthly Income:</source>
            <translation>Total mensuel des revenus :</translation>
        </message>
        <message>
            <source>Total Monthly Debt:</source>
            <translation>Total mensuel des dettes :</translation>
        </message>
        <message>
            <source>Total Monthly Expenses:</source>
            <translation>Total mensuel des dépenses :</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument</name>
        <message>
            <source>It would hold more than %1 MB; a budget document holds at most %1 MB.</source>
            <translation>Il contiendrait plus de %1 Mo ; un document de budget contient au plus %1 Mo.</translation>
        </message>
        <message>
            <source>The byte 0x%1 begins no UTF-8 character; a budget document is UTF-8 text.</source>
            <translation>L’octet 0x%1 ne commence aucun caractère UTF-8 ; un document de budget est du texte UTF-8.</translation>
        </message>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Ligne %1, colonne %2 : %3</translation>
        </message>
        <message>
            <source>Its entries fall in more than %1 months, each shown on a tab of its own; a budget holds at most %1 months.</source>
            <translation>Ses entrées tombent dans plus de %1 mois, chacun sur son propre onglet ; un budget contient au plus %1 mois.</translation>
        </message>
        <message>
            <source>It declares a document type, which a budget document never does. Remove the line that begins with &lt;!DOCTYPE and it opens.</source>
            <translation>Il déclare un type de document, ce que ne fait jamais un document de budget. Supprimez la ligne qui commence par &lt;!DOCTYPE et il s’ouvrira.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>It holds %1 MB; a budget document holds at most %2 MB.</source>
            <translation>Il contient %1 Mo ; un document de budget contient au plus %2 Mo.</translation>
        </message>
        <message>
            <source>There is not enough memory to read it.</source>
            <translation>La mémoire ne suffit pas pour le lire.</translation>
        </message>
        <message>
            <source>It is no ordinary file but a folder, a named pipe, a device or the like.</source>
            <translation>Ce n’est pas un fichier ordinaire, mais un dossier, un tube nommé, un périphérique ou autre.</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::DocumentReader</name>
        <message>
            <source>Elements are nested more than %1 deep.</source>
            <translation>Des éléments sont imbriqués sur plus de %1 niveaux.</translation>
        </message>
        <message>
            <source>Its outermost element is %1, not zqf.</source>
            <translation>Son élément le plus externe est %1, et non zqf.</translation>
        </message>
        <message>
            <source>Its zqf element holds no fiscalRecord.</source>
            <translation>Son élément zqf ne contient aucun fiscalRecord.</translation>
        </message>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Ligne %1, colonne %2 : %3</translation>
        </message>
        <message>
            <source>This is not a budget document. </source>
            <translation>Ce n’est pas un document de budget. </translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::Figures</name>
        <message>
            <source>which is not a whole number in digits</source>
            <translation>qui n’est pas un nombre entier en chiffres</translation>
        </message>
        <message>
            <source>which is beyond the whole numbers from %1 to %2</source>
            <translation>qui sort des nombres entiers de %1 à %2</translation>
        </message>
        <message>
            <source>which is beyond the largest rate, %1</source>
            <translation>qui dépasse le taux le plus élevé, %1</translation>
        </message>
        <message>
            <source>which is not a number in digits with "." as the decimal point</source>
            <translation>qui n’est pas un nombre en chiffres avec « . » comme séparateur décimal</translation>
        </message>
        <message>
            <source>which is beyond the largest number, %1</source>
            <translation>qui dépasse le plus grand nombre, %1</translation>
        </message>
        <message>
            <source>which would be kept as %1</source>
            <translation>qui serait conservé comme %1</translation>
        </message>
        <message>
            <source>&lt;%1&gt; holds "%2", %3.</source>
            <translation>&lt;%1&gt; contient « %2 », %3.</translation>
        </message>
    </context>
    <context>
        <name>BudgetDocument::TreeReader</name>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation>Ligne %1, colonne %2 : %3</translation>
        </message>
        <message>
            <source>Elements are nested more than %1 deep.</source>
            <translation>Des éléments sont imbriqués sur plus de %1 niveaux.</translation>
        </message>
        <message>
            <source>It holds more than a budget document may.</source>
            <translation>Il contient plus qu’un document de budget ne le peut.</translation>
        </message>
        <message>
            <source>This is not a budget document.</source>
            <translation>Ce n’est pas un document de budget.</translation>
        </message>
    </context>
    <context>
        <name>BudgetFrame</name>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>  Debt</source>
            <translation>  Dettes</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Nature</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Tax(%)</source>
            <translation>Impôt (%)</translation>
        </message>
        <message>
            <source>Net Amount</source>
            <translation>Montant net</translation>
        </message>
        <message>
            <source>IDCode</source>
            <translation>Code ID</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Priority Level</source>
            <translation>Priorité</translation>
        </message>
        <message>
            <source>Penalty</source>
            <translation>Pénalité</translation>
        </message>
        <message>
            <source>   Income</source>
            <translation>   Revenus</translation>
        </message>
        <message>
            <source>Add Debt</source>
            <translation>Ajouter une dette</translation>
        </message>
        <message>
            <source>Add Expense</source>
            <translation>Ajouter une dépense</translation>
        </message>
        <message>
            <source>Add Income</source>
            <translation>Ajouter un revenu</translation>
        </message>
        <message>
            <source>   Expenses</source>
            <translation>   Dépenses</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Dettes</translation>
        </message>
        <message>
            <source>APR(%)</source>
            <translation>TAEG (%)</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Épargner</translation>
        </message>
        <message>
            <source>Budget of %1</source>
            <translation>Budget de %1</translation>
        </message>
        <message>
            <source>Income of %1</source>
            <translation>Revenus de %1</translation>
        </message>
        <message>
            <source>Debt of %1</source>
            <translation>Dettes de %1</translation>
        </message>
        <message>
            <source>Expenses of %1</source>
            <translation>Dépenses de %1</translation>
        </message>
    </context>
    <context>
        <name>BudgetRecovery</name>
        <message>
            <source>It holds more than a budget document may hold.</source>
            <translation>Il contient plus qu’un document de budget ne peut contenir.</translation>
        </message>
        <message>
            <source>There is not enough memory to read it.</source>
            <translation>La mémoire ne suffit pas pour le lire.</translation>
        </message>
        <message>
            <source>It ends before the budget it holds.</source>
            <translation>Il se termine avant le budget qu’il contient.</translation>
        </message>
        <message>
            <source>It is no file of this program.</source>
            <translation>Ce n’est pas un fichier de ce programme.</translation>
        </message>
        <message>
            <source>It begins with no header of kept changes.</source>
            <translation>Il ne commence pas par un en-tête de modifications conservées.</translation>
        </message>
        <message>
            <source>It holds no budget after its header.</source>
            <translation>Il ne contient aucun budget après son en-tête.</translation>
        </message>
    </context>
    <context>
        <name>DocumentHolding</name>
        <message>
            <source>File %1 has a lock file that names no program: %2 is empty or unreadable, written %3 ago.</source>
            <translation>Le fichier %1 a un fichier de verrou qui ne nomme aucun programme : %2 est vide ou illisible, écrit il y a %3.</translation>
        </message>
        <message>
            <source>If no other program is opening it just now, open it anyway and take the lock over. Otherwise open it read-only: Save then asks for a new name.</source>
            <translation>Si aucun autre programme n’est en train de l’ouvrir, ouvrez-le quand même et reprenez le verrou. Sinon, ouvrez-le en lecture seule : Enregistrer demandera alors un nouveau nom.</translation>
        </message>
        <message>
            <source>If no other program is opening it just now, save anyway and take the lock over.</source>
            <translation>Si aucun autre programme n’est en train de l’ouvrir, enregistrez quand même et reprenez le verrou.</translation>
        </message>
        <message>
            <source>The folder cannot be written.</source>
            <translation>Impossible d’écrire dans le dossier.</translation>
        </message>
        <message>
            <source>The lock file cannot be made.</source>
            <translation>Impossible de créer le fichier de verrou.</translation>
        </message>
        <message>
            <source>Its lock file %1 cannot be made. %2</source>
            <translation>Impossible de créer son fichier de verrou %1. %2</translation>
        </message>
        <message>
            <source>%1 (process %2 on %3)</source>
            <translation>%1 (processus %2 sur %3)</translation>
        </message>
        <message>
            <source>Another program</source>
            <translation>Un autre programme</translation>
        </message>
        <message numerus="yes">
            <source>%n days</source>
            <translation>
                <numerusform>%n jour</numerusform>
                <numerusform>%n jours</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n hours</source>
            <translation>
                <numerusform>%n heure</numerusform>
                <numerusform>%n heures</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message>
            <source>File %1 is open in %2, another computer; its lock was taken %3 ago.</source>
            <translation>Le fichier %1 est ouvert sur %2, un autre ordinateur ; son verrou a été posé il y a %3.</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Ouvrir un fichier</translation>
        </message>
        <message>
            <source>Open Read-Only</source>
            <translation>Ouvrir en lecture seule</translation>
        </message>
        <message>
            <source>If that program no longer runs there, open it anyway and take its lock over. Otherwise open it read-only: Save then asks for a new name.</source>
            <translation>Si ce programme ne s’y exécute plus, ouvrez-le quand même et reprenez son verrou. Sinon, ouvrez-le en lecture seule : Enregistrer demandera alors un nouveau nom.</translation>
        </message>
        <message>
            <source>Open Anyway</source>
            <translation>Ouvrir quand même</translation>
        </message>
        <message>
            <source>File %1 is open in %2.</source>
            <translation>Le fichier %1 est ouvert dans %2.</translation>
        </message>
        <message>
            <source>Open it read-only? Save then asks for a new name.</source>
            <translation>L’ouvrir en lecture seule ? Enregistrer demandera alors un nouveau nom.</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Enregistrer le fichier</translation>
        </message>
        <message>
            <source>If that program no longer runs there, save anyway and take its lock over.</source>
            <translation>Si ce programme ne s’y exécute plus, enregistrez quand même et reprenez son verrou.</translation>
        </message>
        <message>
            <source>Save Anyway</source>
            <translation>Enregistrer quand même</translation>
        </message>
        <message>
            <source>File %1 could not be saved.</source>
            <translation>Le fichier %1 n’a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>It is open in %1.</source>
            <translation>Il est ouvert dans %1.</translation>
        </message>
        <message>
            <source>File %1 was changed by another program since it was opened or saved.</source>
            <translation>Le fichier %1 a été modifié par un autre programme depuis son ouverture ou son enregistrement.</translation>
        </message>
        <message>
            <source>Overwrite it with this budget, save this budget under a new name, or cancel?</source>
            <translation>L’écraser avec ce budget, enregistrer ce budget sous un nouveau nom, ou annuler ?</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Écraser</translation>
        </message>
        <message>
            <source>Save As...</source>
            <translation>Enregistrer sous…</translation>
        </message>
    </context>
    <context>
        <name>EntryCommand</name>
        <message>
            <source>Add Income "%1"</source>
            <translation>Ajouter le revenu « %1 »</translation>
        </message>
        <message>
            <source>Delete Income "%1"</source>
            <translation>Supprimer le revenu « %1 »</translation>
        </message>
        <message>
            <source>Paste Income "%1"</source>
            <translation>Coller le revenu « %1 »</translation>
        </message>
        <message>
            <source>Cut Income "%1"</source>
            <translation>Couper le revenu « %1 »</translation>
        </message>
        <message>
            <source>Add Expense "%1"</source>
            <translation>Ajouter la dépense « %1 »</translation>
        </message>
        <message>
            <source>Delete Expense "%1"</source>
            <translation>Supprimer la dépense « %1 »</translation>
        </message>
        <message>
            <source>Paste Expense "%1"</source>
            <translation>Coller la dépense « %1 »</translation>
        </message>
        <message>
            <source>Cut Expense "%1"</source>
            <translation>Couper la dépense « %1 »</translation>
        </message>
        <message>
            <source>Add Debt "%1"</source>
            <translation>Ajouter la dette « %1 »</translation>
        </message>
        <message>
            <source>Delete Debt "%1"</source>
            <translation>Supprimer la dette « %1 »</translation>
        </message>
        <message>
            <source>Paste Debt "%1"</source>
            <translation>Coller la dette « %1 »</translation>
        </message>
        <message>
            <source>Cut Debt "%1"</source>
            <translation>Couper la dette « %1 »</translation>
        </message>
        <message>
            <source>Add Savings "%1"</source>
            <translation>Ajouter le compte d’épargne « %1 »</translation>
        </message>
        <message>
            <source>Delete Savings "%1"</source>
            <translation>Supprimer le compte d’épargne « %1 »</translation>
        </message>
        <message>
            <source>Paste Savings "%1"</source>
            <translation>Coller le compte d’épargne « %1 »</translation>
        </message>
        <message>
            <source>Cut Savings "%1"</source>
            <translation>Couper le compte d’épargne « %1 »</translation>
        </message>
        <message>
            <source>Add Item "%1"</source>
            <translation>Ajouter l’article « %1 »</translation>
        </message>
        <message>
            <source>Delete Item "%1"</source>
            <translation>Supprimer l’article « %1 »</translation>
        </message>
        <message>
            <source>Paste Item "%1"</source>
            <translation>Coller l’article « %1 »</translation>
        </message>
        <message>
            <source>Cut Item "%1"</source>
            <translation>Couper l’article « %1 »</translation>
        </message>
        <message>
            <source>Add Reminder "%1"</source>
            <translation>Ajouter le rappel « %1 »</translation>
        </message>
        <message>
            <source>Delete Reminder "%1"</source>
            <translation>Supprimer le rappel « %1 »</translation>
        </message>
        <message>
            <source>Paste Reminder "%1"</source>
            <translation>Coller le rappel « %1 »</translation>
        </message>
        <message>
            <source>Cut Reminder "%1"</source>
            <translation>Couper le rappel « %1 »</translation>
        </message>
        <message>
            <source>Edit Income "%1"</source>
            <translation>Modifier le revenu « %1 »</translation>
        </message>
        <message>
            <source>Edit Expense "%1"</source>
            <translation>Modifier la dépense « %1 »</translation>
        </message>
        <message>
            <source>Edit Debt "%1"</source>
            <translation>Modifier la dette « %1 »</translation>
        </message>
        <message>
            <source>Edit Savings "%1"</source>
            <translation>Modifier le compte d’épargne « %1 »</translation>
        </message>
        <message>
            <source>Edit Item "%1"</source>
            <translation>Modifier l’article « %1 »</translation>
        </message>
        <message>
            <source>Edit Reminder "%1"</source>
            <translation>Modifier le rappel « %1 »</translation>
        </message>
        <message>
            <source>Save Money to "%1"</source>
            <translation>Épargner sur « %1 »</translation>
        </message>
        <message>
            <source>Get Money from "%1"</source>
            <translation>Retirer de « %1 »</translation>
        </message>
        <message>
            <source>Credit Interest to "%1"</source>
            <translation>Créditer les intérêts sur « %1 »</translation>
        </message>
        <message>
            <source>Credit Interest to %1 Accounts</source>
            <translation>Créditer les intérêts sur %1 comptes</translation>
        </message>
    </context>
    <context>
        <name>EntryFields</name>
        <message>
            <source>Stored as %1, a date no calendar has: it is kept unless you pick another.</source>
            <translation>Enregistrée comme %1, une date qu’aucun calendrier ne connaît : elle est conservée tant que vous n’en choisissez pas une autre.</translation>
        </message>
    </context>
    <context>
        <name>EntryWords</name>
        <message>
            <source>SALARY</source>
            <translation>SALAIRE</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>VENTE D’ACTIONS</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>PRÊT REÇU</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>RETRAIT</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>AUTRE</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HAUTE</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MOYENNE</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>BASSE</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>AUCUNE</translation>
        </message>
        <message>
            <source>STOCK</source>
            <translation>ACTIONS</translation>
        </message>
        <message>
            <source>BANK</source>
            <translation>BANQUE</translation>
        </message>
    </context>
    <context>
        <name>FieldCheck</name>
        <message>
            <source>The field "%1" takes %2.</source>
            <translation>Le champ « %1 » accepte %2.</translation>
        </message>
        <message>
            <source>Takes %1.</source>
            <translation>Accepte %1.</translation>
        </message>
    </context>
    <context>
        <name>InventoryDock</name>
        <message>
            <source>Inventory</source>
            <translation>Inventaire</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>IDCode</source>
            <translation>Code ID</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>No. Items</source>
            <translation>Quantité</translation>
        </message>
        <message>
            <source>Price</source>
            <translation>Prix</translation>
        </message>
        <message>
            <source>   Inventory</source>
            <translation>   Inventaire</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>KeepingNotices</name>
        <message>
            <source>Not protected</source>
            <translation>Non protégé</translation>
        </message>
        <message>
            <source>File %1 is not protected against a second program writing it.</source>
            <translation>Le fichier %1 n’est pas protégé contre l’écriture par un second programme.</translation>
        </message>
        <message>
            <source>No backup of the previous version of %1 is kept.</source>
            <translation>Aucune sauvegarde de la version précédente de %1 n’est conservée.</translation>
        </message>
        <message>
            <source>The backup %1 cannot be written (%2). The budget itself is saved.</source>
            <translation>Impossible d’écrire la sauvegarde %1 (%2). Le budget lui-même est enregistré.</translation>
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
            <translation>Co&amp;uper</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>C&amp;oller</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Outils</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;ide</translation>
        </message>
        <message>
            <source>&amp;New Fiscal Record</source>
            <translation>&amp;Nouveau registre financier</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir…</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;as...</source>
            <translation>Enregistrer &amp;sous…</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Im&amp;primer…</translation>
        </message>
        <message>
            <source>Print pre&amp;view...</source>
            <translation>&amp;Aperçu avant impression…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Budget</source>
            <translation>&amp;Budget</translation>
        </message>
        <message>
            <source>&amp;Savings</source>
            <translation>É&amp;pargne</translation>
        </message>
        <message>
            <source>&amp;Inventory</source>
            <translation>&amp;Inventaire</translation>
        </message>
        <message>
            <source>&amp;Reminders</source>
            <translation>&amp;Rappels</translation>
        </message>
        <message>
            <source>&amp;Income Statement</source>
            <translation>&amp;Compte de résultat</translation>
        </message>
        <message>
            <source>&amp;Spending Chart</source>
            <translation>&amp;Graphique des dépenses</translation>
        </message>
        <message>
            <source>&amp;Manual</source>
            <translation>&amp;Manuel</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;À propos</translation>
        </message>
        <message>
            <source>&amp;Donate?...Why Donate?</source>
            <translation>&amp;Faire un don ? … Pourquoi ?</translation>
        </message>
        <message>
            <source>Budget Page</source>
            <translation>Page Budget</translation>
        </message>
        <message>
            <source>Savings Page</source>
            <translation>Page Épargne</translation>
        </message>
        <message>
            <source>Inventory Page</source>
            <translation>Page Inventaire</translation>
        </message>
        <message>
            <source>Reminders Page</source>
            <translation>Page Rappels</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Pages</translation>
        </message>
        <message>
            <source>New Fiscal Record</source>
            <translation>Nouveau registre financier</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>General Functions</source>
            <translation>Fonctions générales</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget 1.08 - %1 (read-only)</source>
            <translation>ZeltoQuelm Budget 1.08 – %1 (lecture seule)</translation>
        </message>
        <message>
            <source>Untitled.zqf</source>
            <translation>Sans titre.zqf</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget 1.08 - %1</source>
            <translation>ZeltoQuelm Budget 1.08 – %1</translation>
        </message>
        <message>
            <source>cannot make the folder %1</source>
            <translation>impossible de créer le dossier %1</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossible d’écrire %1 : %2</translation>
        </message>
        <message>
            <source>out of range</source>
            <translation>hors limites</translation>
        </message>
        <message>
            <source>The budget document holds a figure here that cannot be counted to the cent: one far beyond the largest amount, %1, or none at all. A total or balance that would take it in has no figure either. Edit the entry to give it an amount the budget holds.</source>
            <translation>Le document de budget contient ici une valeur qui ne peut pas être comptée au centime près : une valeur très au-delà du plus grand montant, %1, ou aucune. Un total ou un solde qui l’inclurait n’a pas de valeur non plus. Modifiez l’entrée pour lui donner un montant que le budget peut tenir.</translation>
        </message>
        <message>
            <source>Pick a row of the income, debt or expense table first:
Add then adds an entry of that kind.
Add Income, Add Debt and Add Expense add their kind at any time.</source>
            <translation>Choisissez d’abord une ligne du tableau des revenus, des dettes ou des dépenses :
Ajouter ajoute alors une entrée de ce type.
Ajouter un revenu, une dette ou une dépense ajoutent leur type à tout moment.</translation>
        </message>
        <message>
            <source>Pick the account to take the money from in the savings table first.</source>
            <translation>Choisissez d’abord dans le tableau de l’épargne le compte d’où retirer l’argent.</translation>
        </message>
        <message>
            <source>Pick the entry to edit in the income, debt or expense table first.</source>
            <translation>Choisissez d’abord l’entrée à modifier dans le tableau des revenus, des dettes ou des dépenses.</translation>
        </message>
        <message>
            <source>Pick the entry to delete in the income, debt or expense table first.</source>
            <translation>Choisissez d’abord l’entrée à supprimer dans le tableau des revenus, des dettes ou des dépenses.</translation>
        </message>
        <message>
            <source>Pick the account to edit in the savings table first.</source>
            <translation>Choisissez d’abord le compte à modifier dans le tableau de l’épargne.</translation>
        </message>
        <message>
            <source>Pick the account to delete in the savings table first.</source>
            <translation>Choisissez d’abord le compte à supprimer dans le tableau de l’épargne.</translation>
        </message>
        <message>
            <source>Pick the item to edit in the inventory table first.</source>
            <translation>Choisissez d’abord l’article à modifier dans le tableau de l’inventaire.</translation>
        </message>
        <message>
            <source>Pick the item to delete in the inventory table first.</source>
            <translation>Choisissez d’abord l’article à supprimer dans le tableau de l’inventaire.</translation>
        </message>
        <message>
            <source>Pick the reminder to edit in the reminders table first.</source>
            <translation>Choisissez d’abord le rappel à modifier dans le tableau des rappels.</translation>
        </message>
        <message>
            <source>Pick the reminder to delete in the reminders table first.</source>
            <translation>Choisissez d’abord le rappel à supprimer dans le tableau des rappels.</translation>
        </message>
        <message>
            <source>Save file as</source>
            <translation>Enregistrer le fichier sous</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Enregistrer le fichier</translation>
        </message>
        <message>
            <source>File %1 could not be saved.</source>
            <translation>Le fichier %1 n’a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>Choose a budget file</source>
            <translation>Choisir un fichier de budget</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Ouvrir un fichier</translation>
        </message>
        <message>
            <source>File %1 could not be opened.</source>
            <translation>Le fichier %1 n’a pas pu être ouvert.</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>The manual %1 could not be opened.</source>
            <translation>Le manuel %1 n’a pas pu être ouvert.</translation>
        </message>
        <message>
            <source>The desktop has no program that opens it.</source>
            <translation>Le bureau n’a aucun programme pour l’ouvrir.</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Faire un don</translation>
        </message>
        <message>
            <source>The donation page %1 could not be opened.</source>
            <translation>La page de dons %1 n’a pas pu être ouverte.</translation>
        </message>
        <message>
            <source>The desktop has no web browser that opens it.</source>
            <translation>Le bureau n’a aucun navigateur web pour l’ouvrir.</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>The account "%1" holds %2. A move takes a sum from 0 up, never a negative one.</source>
            <translation>Le compte « %1 » contient %2. Un mouvement prend une somme à partir de 0, jamais une somme négative.</translation>
        </message>
        <message>
            <source>The account "%1" holds %2: no more can be taken out of it.</source>
            <translation>Le compte « %1 » contient %2 : on ne peut pas en retirer davantage.</translation>
        </message>
        <message>
            <source>The account "%1" holds %2 and would then hold more than %3 or less than %4, beyond the amounts the budget holds to the cent.</source>
            <translation>Le compte « %1 » contient %2 et contiendrait alors plus de %3 ou moins de %4, au-delà des montants que le budget tient au centime près.</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Épargner</translation>
        </message>
        <message>
            <source>There is no savings account to put money into.</source>
            <translation>Il n’y a aucun compte d’épargne où verser de l’argent.</translation>
        </message>
        <message>
            <source>Add an account on the Savings page first.</source>
            <translation>Ajoutez d’abord un compte sur la page Épargne.</translation>
        </message>
        <message>
            <source>The amount was not moved.</source>
            <translation>Le montant n’a pas été transféré.</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Savings interest</source>
            <translation>Intérêts de l’épargne</translation>
        </message>
        <message numerus="yes">
            <source>No interest was credited to the account %1.</source>
            <translation>
                <numerusform>Aucun intérêt n’a été crédité au compte %1.</numerusform>
                <numerusform>Aucun intérêt n’a été crédité aux comptes %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Its interest would take it past %1 or %2, beyond the amounts the budget holds to the cent. It stays as it is until its amount is changed.</source>
            <translation>Ses intérêts le porteraient au-delà de %1 ou de %2, hors des montants que le budget tient au centime près. Il reste tel quel jusqu’à ce que son montant change.</translation>
        </message>
        <message>
            <source>Print Document</source>
            <translation>Imprimer le document</translation>
        </message>
        <message>
            <source>File %1 has been modified...</source>
            <translation>Le fichier %1 a été modifié…</translation>
        </message>
        <message>
            <source>Do you want to save the changes?</source>
            <translation>Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>The entry was not made.</source>
            <translation>L’entrée n’a pas été créée.</translation>
        </message>
        <message>
            <source>INCOME STATEMENT</source>
            <translation>COMPTE DE RÉSULTAT</translation>
        </message>
        <message>
            <source>For the month ended:</source>
            <translation>Pour le mois clos le :</translation>
        </message>
        <message>
            <source>Debit</source>
            <translation>Débit</translation>
        </message>
        <message>
            <source>Credit</source>
            <translation>Crédit</translation>
        </message>
        <message>
            <source>REVENUE</source>
            <translation>REVENUS</translation>
        </message>
        <message>
            <source>Total Income</source>
            <translation>Total des revenus</translation>
        </message>
        <message>
            <source>DEBTS</source>
            <translation>DETTES</translation>
        </message>
        <message>
            <source>Total Debt</source>
            <translation>Total des dettes</translation>
        </message>
        <message>
            <source>EXPENSES</source>
            <translation>DÉPENSES</translation>
        </message>
        <message>
            <source>Total Expenses</source>
            <translation>Total des dépenses</translation>
        </message>
        <message>
            <source>Net Income</source>
            <translation>Résultat net</translation>
        </message>
        <message>
            <source>Pasted "%1" into %2</source>
            <translation>« %1 » collé dans %2</translation>
        </message>
        <message>
            <source>&amp;Import Statement...</source>
            <translation>&amp;Importer un relevé…</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>E&amp;xporter</translation>
        </message>
        <message>
            <source>The &amp;Month Shown...</source>
            <translation>Le &amp;mois affiché…</translation>
        </message>
        <message>
            <source>Its &amp;Year...</source>
            <translation>Son &amp;année…</translation>
        </message>
        <message>
            <source>The &amp;Whole Budget...</source>
            <translation>Le budget &amp;entier…</translation>
        </message>
        <message>
            <source>&amp;Year</source>
            <translation>&amp;Année</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>The year at a glance</source>
            <translation>L’année d’un coup d’œil</translation>
        </message>
        <message>
            <source>Import Statement</source>
            <translation>Importer un relevé</translation>
        </message>
        <message>
            <source>There is no budget to import into.</source>
            <translation>Il n’y a aucun budget dans lequel importer.</translation>
        </message>
        <message>
            <source>Open a budget or start a new one first.</source>
            <translation>Ouvrez d’abord un budget ou créez-en un nouveau.</translation>
        </message>
        <message>
            <source>budget</source>
            <translation>budget</translation>
        </message>
    </context>
    <context>
        <name>MainWin</name>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Ctrl+Z</source>
            <translation>Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>Ctrl+Y</source>
            <translation>Ctrl+Y</translation>
        </message>
        <message>
            <source>Income item deletion</source>
            <translation>Suppression d’un revenu</translation>
        </message>
        <message>
            <source>You are about to delete an income item.</source>
            <translation>Vous allez supprimer un revenu.</translation>
        </message>
        <message>
            <source>Debt item deletion</source>
            <translation>Suppression d’une dette</translation>
        </message>
        <message>
            <source>You are about to delete a debt item.</source>
            <translation>Vous allez supprimer une dette.</translation>
        </message>
        <message>
            <source>Expenses item deletion</source>
            <translation>Suppression d’une dépense</translation>
        </message>
        <message>
            <source>You are about to delete an expense item.</source>
            <translation>Vous allez supprimer une dépense.</translation>
        </message>
        <message>
            <source>Savings item deletion</source>
            <translation>Suppression d’un compte d’épargne</translation>
        </message>
        <message>
            <source>You are about to delete a savings item.</source>
            <translation>Vous allez supprimer un compte d’épargne.</translation>
        </message>
        <message>
            <source>Inventory item deletion</source>
            <translation>Suppression d’un article</translation>
        </message>
        <message>
            <source>You are about to delete an inventory item.</source>
            <translation>Vous allez supprimer un article de l’inventaire.</translation>
        </message>
        <message>
            <source>Reminder item deletion</source>
            <translation>Suppression d’un rappel</translation>
        </message>
        <message>
            <source>You are about to delete a reminder item.</source>
            <translation>Vous allez supprimer un rappel.</translation>
        </message>
        <message>
            <source>Delete the income "%1" of %2?</source>
            <translation>Supprimer le revenu « %1 » de %2 ?</translation>
        </message>
        <message>
            <source>Delete the debt "%1" of %2?</source>
            <translation>Supprimer la dette « %1 » de %2 ?</translation>
        </message>
        <message>
            <source>Delete the expense "%1" of %2?</source>
            <translation>Supprimer la dépense « %1 » de %2 ?</translation>
        </message>
        <message>
            <source>Delete the savings account "%1" of %2?</source>
            <translation>Supprimer le compte d’épargne « %1 » de %2 ?</translation>
        </message>
        <message>
            <source>Delete the item "%1" priced %2?</source>
            <translation>Supprimer l’article « %1 » au prix de %2 ?</translation>
        </message>
        <message>
            <source>Delete the reminder "%1" due %2?</source>
            <translation>Supprimer le rappel « %1 » dû le %2 ?</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Not a number, so this row draws no slice: type digits with "%1" as the decimal point.</source>
            <translation>Ce n’est pas un nombre, cette ligne ne dessine donc aucune part : saisissez des chiffres avec « %1 » comme séparateur décimal.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir…</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation>Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Save As...</source>
            <translation>Enregistrer &amp;sous…</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Ctrl+Q</translation>
        </message>
        <message>
            <source>Spending Chart</source>
            <translation>Graphique des dépenses</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Row %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>Choose a data file</source>
            <translation>Choisir un fichier de données</translation>
        </message>
        <message>
            <source>Could not read %1: %2</source>
            <translation>Impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>Loaded %1</source>
            <translation>%1 chargé</translation>
        </message>
        <message>
            <source>Save file as</source>
            <translation>Enregistrer le fichier sous</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossible d’écrire %1 : %2</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 enregistré</translation>
        </message>
        <message>
            <source>Spending rows</source>
            <translation>Lignes des dépenses</translation>
        </message>
        <message>
            <source>Spending pie</source>
            <translation>Camembert des dépenses</translation>
        </message>
    </context>
    <context>
        <name>NameField</name>
        <message>
            <source>a name, which the entry cannot do without</source>
            <translation>un nom, dont l’entrée ne peut se passer</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>a sum of money in digits with "%1" as the decimal point and at most two decimals, from %2 to %3</source>
            <translation>une somme d’argent en chiffres avec « %1 » comme séparateur décimal et au plus deux décimales, de %2 à %3</translation>
        </message>
        <message>
            <source>a rate in per cent in digits with "%1" as the decimal point, from %2 to %3, in at most %4 significant digits</source>
            <translation>un taux en pour cent en chiffres avec « %1 » comme séparateur décimal, de %2 à %3, en au plus %4 chiffres significatifs</translation>
        </message>
        <message>
            <source>a price in digits with "%1" as the decimal point, from %2 to %3, in at most %4 significant digits</source>
            <translation>un prix en chiffres avec « %1 » comme séparateur décimal, de %2 à %3, en au plus %4 chiffres significatifs</translation>
        </message>
        <message>
            <source>a number of months in digits, from %1 to %2 (left empty: %3)</source>
            <translation>un nombre de mois en chiffres, de %1 à %2 (laissé vide : %3)</translation>
        </message>
        <message>
            <source>a number of items in digits, from %1 to %2</source>
            <translation>un nombre d’articles en chiffres, de %1 à %2</translation>
        </message>
        <message>
            <source>"%1" reads as %2 here, or as %3 in the plain form: type it as %4 or as %5.</source>
            <translation>« %1 » se lit ici %2, ou %3 dans la forme simple : saisissez %4 ou %5.</translation>
        </message>
        <message>
            <source>, in at most %1 characters</source>
            <translation>, en au plus %1 caractères</translation>
        </message>
        <message>
            <source>The field "%1": %2</source>
            <translation>Le champ « %1 » : %2</translation>
        </message>
    </context>
    <context>
        <name>PieView</name>
        <message>
            <source>%1: %2, %3 % of the total</source>
            <translation>%1 : %2, %3 % du total</translation>
        </message>
    </context>
    <context>
        <name>QAbstractFileIconProvider</name>
        <message>
            <source>Folder</source>
            <comment>All other platforms</comment>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <comment>All other platforms</comment>
            <translation>Raccourci</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
    </context>
    <context>
        <name>QIODevice</name>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
    </context>
    <context>
        <name>QXmlStream</name>
        <message>
            <source>Encountered incorrectly encoded content.</source>
            <translation>Contenu mal encodé rencontré.</translation>
        </message>
    </context>
    <context>
        <name>RecoveryDialog</name>
        <message>
            <source>Read-only</source>
            <translation>Lecture seule</translation>
        </message>
        <message>
            <source>Unsaved changes</source>
            <translation>Modifications non enregistrées</translation>
        </message>
        <message>
            <source>Restore in this window</source>
            <translation>Restaurer dans cette fenêtre</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>Keep for later</source>
            <translation>Garder pour plus tard</translation>
        </message>
    </context>
    <context>
        <name>RecoveryKeeper</name>
        <message>
            <source>The recovery folder %1 is a symbolic link, which is not followed. Save often.</source>
            <translation>Le dossier de récupération %1 est un lien symbolique, qui n’est pas suivi. Enregistrez souvent.</translation>
        </message>
        <message>
            <source>Unsaved changes are not kept for recovery.</source>
            <translation>Les modifications non enregistrées ne sont pas conservées pour la récupération.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written. Save often.</source>
            <translation>Impossible d’écrire dans le dossier %1. Enregistrez souvent.</translation>
        </message>
        <message>
            <source>The recovery file %1 cannot be written (%2). Save often.</source>
            <translation>Impossible d’écrire le fichier de récupération %1 (%2). Enregistrez souvent.</translation>
        </message>
        <message>
            <source>Untitled.zqf</source>
            <translation>Sans titre.zqf</translation>
        </message>
        <message>
            <source>Recover unsaved changes</source>
            <translation>Récupérer les modifications non enregistrées</translation>
        </message>
        <message>
            <source>The recovery folder %1 cannot be read, so unsaved changes kept there cannot be offered.</source>
            <translation>Le dossier de récupération %1 ne peut pas être lu ; les modifications non enregistrées qui y sont conservées ne peuvent donc pas être proposées.</translation>
        </message>
        <message>
            <source>Deleted, for they hold no kept changes: %1.</source>
            <translation>Supprimés, car ils ne contiennent aucune modification conservée : %1.</translation>
        </message>
        <message>
            <source>Left alone, for they are not files of this program: %1.</source>
            <translation>Laissés tels quels, car ce ne sont pas des fichiers de ce programme : %1.</translation>
        </message>
        <message>
            <source>Kept for a later start, for they cannot be read now: %1.</source>
            <translation>Conservés pour un prochain démarrage, car ils ne peuvent pas être lus maintenant : %1.</translation>
        </message>
        <message>
            <source>Some entries of the recovery folder %1 cannot be recovered.</source>
            <translation>Certains éléments du dossier de récupération %1 ne peuvent pas être récupérés.</translation>
        </message>
        <message>
            <source>The kept changes could not be read, and are deleted.</source>
            <translation>Les modifications conservées n’ont pas pu être lues et sont supprimées.</translation>
        </message>
        <message>
            <source>The kept changes could not be read now; they are offered again at the next start.</source>
            <translation>Les modifications conservées n’ont pas pu être lues maintenant ; elles seront proposées de nouveau au prochain démarrage.</translation>
        </message>
        <message>
            <source>File %1 is no longer the budget these changes were kept for.</source>
            <translation>Le fichier %1 n’est plus le budget pour lequel ces modifications ont été conservées.</translation>
        </message>
        <message>
            <source>They come back as a new budget; Save asks for a name.</source>
            <translation>Elles reviennent sous la forme d’un nouveau budget ; Enregistrer demande un nom.</translation>
        </message>
    </context>
    <context>
        <name>RemindersDock</name>
        <message>
            <source>Reminders</source>
            <translation>Rappels</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Objet</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>   Reminders</source>
            <translation>   Rappels</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
    </context>
    <context>
        <name>SavingsDock</name>
        <message>
            <source>Savings</source>
            <translation>Épargne</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Solde</translation>
        </message>
        <message>
            <source>Current Savings Balance:</source>
            <translation>Solde actuel de l’épargne :</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Save Progress</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Nature</translation>
        </message>
        <message>
            <source>APR(%)</source>
            <translation>TAEG (%)</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>   Savings</source>
            <translation>   Épargne</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
    </context>
    <context>
        <name>Statement</name>
        <message>
            <source>With them debts, savings accounts, items and reminders, as the table holds them.</source>
            <translation>Avec eux les dettes, comptes d’épargne, articles et rappels, tels que le tableau les contient.</translation>
        </message>
        <message>
            <source>The bank lists it as %1, not booked.</source>
            <translation>La banque l’indique comme %1, non comptabilisée.</translation>
        </message>
        <message>
            <source>It has no booking date.</source>
            <translation>Elle n’a pas de date de comptabilisation.</translation>
        </message>
        <message>
            <source>"%1" is no amount.</source>
            <translation>« %1 » n’est pas un montant.</translation>
        </message>
        <message>
            <source>It says neither credit nor debit.</source>
            <translation>Elle n’indique ni crédit ni débit.</translation>
        </message>
        <message>
            <source>It declares a document type, which a bank statement never does.</source>
            <translation>Il déclare un type de document, ce que ne fait jamais un relevé bancaire.</translation>
        </message>
        <message>
            <source>Its elements are nested more than %1 deep.</source>
            <translation>Ses éléments sont imbriqués sur plus de %1 niveaux.</translation>
        </message>
        <message>
            <source>It holds more than %1 entries; a statement holds at most %1.</source>
            <translation>Il contient plus de %1 écritures ; un relevé en contient au plus %1.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>It holds no CAMT.053 statement.</source>
            <translation>Il ne contient aucun relevé CAMT.053.</translation>
        </message>
        <message>
            <source>day/month/year</source>
            <translation>jour/mois/année</translation>
        </message>
        <message>
            <source>month/day/year</source>
            <translation>mois/jour/année</translation>
        </message>
        <message>
            <source>year-month-day</source>
            <translation>année-mois-jour</translation>
        </message>
        <message>
            <source>It holds no rows of columns: this is no statement.</source>
            <translation>Il ne contient aucune ligne en colonnes : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>It has a header but no rows.</source>
            <translation>Il a un en-tête mais aucune ligne.</translation>
        </message>
        <message>
            <source>No column holds dates: this is no statement.</source>
            <translation>Aucune colonne ne contient de dates : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>No column holds amounts: this is no statement.</source>
            <translation>Aucune colonne ne contient de montants : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>It holds %1 MB; a statement holds at most %2 MB.</source>
            <translation>Il contient %1 Mo ; un relevé contient au plus %2 Mo.</translation>
        </message>
        <message>
            <source>The profile names no date column or no amount column.</source>
            <translation>Le profil ne désigne aucune colonne de date ou aucune colonne de montant.</translation>
        </message>
        <message>
            <source>It holds %1 rows; a statement holds at most %2.</source>
            <translation>Il contient %1 lignes ; un relevé en contient au plus %2.</translation>
        </message>
        <message>
            <source>A quote opened here is never closed.</source>
            <translation>Un guillemet ouvert ici n’est jamais fermé.</translation>
        </message>
        <message>
            <source>It has %1 columns; a row holds at most %2.</source>
            <translation>Elle a %1 colonnes ; une ligne en a au plus %2.</translation>
        </message>
        <message>
            <source>It has %1 columns where the rows have %2.</source>
            <translation>Elle a %1 colonnes là où les lignes en ont %2.</translation>
        </message>
        <message>
            <source>"%1" is no date (%2).</source>
            <translation>« %1 » n’est pas une date (%2).</translation>
        </message>
        <message>
            <source>It has no amount.</source>
            <translation>Elle n’a pas de montant.</translation>
        </message>
        <message>
            <source>There is no budget %1.</source>
            <translation>Il n’y a pas de budget %1.</translation>
        </message>
        <message>
            <source>Budget %1 is open in %2 (process %3 on %4); close it there first.</source>
            <translation>Le budget %1 est ouvert dans %2 (processus %3 sur %4) ; fermez-le d’abord là-bas.</translation>
        </message>
        <message>
            <source>another program</source>
            <translation>un autre programme</translation>
        </message>
        <message>
            <source>Budget %1 is not protected against a second program writing it: its lock file cannot be made.</source>
            <translation>Le budget %1 n’est pas protégé contre l’écriture par un second programme : son fichier de verrou ne peut pas être créé.</translation>
        </message>
        <message>
            <source>Budget %1 could not be opened. %2</source>
            <translation>Le budget %1 n’a pas pu être ouvert. %2</translation>
        </message>
        <message>
            <source>There is no statement profile named %1.</source>
            <translation>Il n’existe aucun profil de relevé nommé %1.</translation>
        </message>
        <message>
            <source>Statement %1 could not be read. %2</source>
            <translation>Le relevé %1 n’a pas pu être lu. %2</translation>
        </message>
        <message>
            <source>Statement %1: every date in column %2 reads both as day/month and as month/day. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Relevé %1 : chaque date de la colonne %2 se lit aussi bien jour/mois que mois/jour. Importez-le une fois dans la fenêtre pour le préciser, ou désignez un profil avec --profile.</translation>
        </message>
        <message>
            <source>Statement %1: every amount reads both with "." and with "," as the decimal separator. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Relevé %1 : chaque montant se lit aussi bien avec « . » qu’avec « , » comme séparateur décimal. Importez-le une fois dans la fenêtre pour le préciser, ou désignez un profil avec --profile.</translation>
        </message>
        <message>
            <source>Nothing was imported into %1. %2</source>
            <translation>Rien n’a été importé dans %1. %2</translation>
        </message>
        <message>
            <source>Skipped line %1 (%2): %3</source>
            <translation>Ligne %1 ignorée (%2) : %3</translation>
        </message>
        <message>
            <source>Skipped line %1: %2</source>
            <translation>Ligne %1 ignorée : %2</translation>
        </message>
        <message>
            <source>Skipped transaction %1 (%2): %3</source>
            <translation>Transaction %1 ignorée (%2) : %3</translation>
        </message>
        <message>
            <source>Skipped transaction %1: %2</source>
            <translation>Transaction %1 ignorée : %2</translation>
        </message>
        <message>
            <source>Skipped entry %1 (%2): %3</source>
            <translation>Entrée %1 ignorée (%2) : %3</translation>
        </message>
        <message>
            <source>Skipped entry %1: %2</source>
            <translation>Entrée %1 ignorée : %2</translation>
        </message>
        <message>
            <source>Nothing new in %1; budget %2 is unchanged.</source>
            <translation>Rien de nouveau dans %1 ; le budget %2 reste inchangé.</translation>
        </message>
        <message>
            <source>Budget %1 could not be saved; nothing was imported. %2</source>
            <translation>Le budget %1 n’a pas pu être enregistré ; rien n’a été importé. %2</translation>
        </message>
        <message>
            <source>Imported %1 from %2 into %3: %4, %5.</source>
            <translation>Importé de %2 dans %3 : %1 (%4, %5).</translation>
        </message>
        <message>
            <source>No backup of the previous version of %1 is kept: %2</source>
            <translation>Aucune sauvegarde de la version précédente de %1 n’est conservée : %2</translation>
        </message>
        <message>
            <source>Its amount is 0.</source>
            <translation>Son montant est 0.</translation>
        </message>
        <message>
            <source>imported on %1 from %2</source>
            <translation>importée le %1 depuis %2</translation>
        </message>
        <message>
            <source>deleted after import</source>
            <translation>supprimée après l’import</translation>
        </message>
        <message>
            <source>likely the same as "%1" of %2, typed by hand</source>
            <translation>sans doute la même que « %1 » du %2, saisie à la main</translation>
        </message>
        <message>
            <source>It corrects an earlier transaction; correct that entry by hand.</source>
            <translation>Elle corrige une opération antérieure ; corrigez cette entrée à la main.</translation>
        </message>
        <message>
            <source>It has no date.</source>
            <translation>Il n’a pas de date.</translation>
        </message>
        <message>
            <source>It cannot be copied for reading: %1</source>
            <translation>Il ne peut pas être copié pour être lu : %1</translation>
        </message>
        <message>
            <source>It holds %1 transactions; a statement holds at most %2.</source>
            <translation>Il contient %1 opérations ; un relevé en contient au plus %2.</translation>
        </message>
        <message>
            <source>It holds no OFX statement that can be read.</source>
            <translation>Il ne contient aucun relevé OFX lisible.</translation>
        </message>
        <message>
            <source>It holds more than %1 transactions; a statement holds at most %1.</source>
            <translation>Il contient plus de %1 opérations ; un relevé en contient au plus %1.</translation>
        </message>
        <message>
            <source>It holds no bank or card transactions.</source>
            <translation>Il ne contient aucune opération bancaire ou de carte.</translation>
        </message>
        <message>
            <source>"%1" is no date.</source>
            <translation>« %1 » n’est pas une date.</translation>
        </message>
        <message>
            <source>budget table</source>
            <translation>tableau de budget</translation>
        </message>
        <message>
            <source>It holds no budget table.</source>
            <translation>Il ne contient aucun tableau de budget.</translation>
        </message>
        <message>
            <source>%1 debts, savings accounts, items and reminders in it are not taken in: a statement brings incomes and expenses.</source>
            <translation>%1 dettes, comptes d’épargne, articles et rappels qu’il contient ne sont pas repris : un relevé apporte des revenus et des dépenses.</translation>
        </message>
        <message>
            <source>It is empty.</source>
            <translation>Il est vide.</translation>
        </message>
        <message>
            <source>It is no text file: this is no statement.</source>
            <translation>Ce n’est pas un fichier texte : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>There is no such file.</source>
            <translation>Ce fichier n’existe pas.</translation>
        </message>
        <message>
            <source>It is no ordinary file but a folder, a named pipe, a device or the like.</source>
            <translation>Ce n’est pas un fichier ordinaire, mais un dossier, un tube nommé, un périphérique ou autre.</translation>
        </message>
        <message>
            <source>Budget %1 is open in %2 (process %3 on %4, another computer) since %5; close it there first, or open it in the window to take its lock over.</source>
            <translation>Le budget %1 est ouvert dans %2 (processus %3 sur %4, un autre ordinateur) depuis %5 ; fermez-le d’abord là-bas, ou ouvrez-le dans la fenêtre pour reprendre son verrou.</translation>
        </message>
        <message>
            <source>It stands before the header.</source>
            <translation>Elle précède la ligne d’en-tête.</translation>
        </message>
        <message>
            <source>It stands before the rows.</source>
            <translation>Elle précède les lignes.</translation>
        </message>
        <message>
            <source>It holds bytes that are no UTF-8 text.</source>
            <translation>Elle contient des octets qui ne sont pas du texte UTF-8.</translation>
        </message>
        <message>
            <source>"%1" says neither debit nor credit.</source>
            <translation>« %1 » n’indique ni débit ni crédit.</translation>
        </message>
        <message>
            <source>It follows the last row.</source>
            <translation>Elle suit la dernière ligne.</translation>
        </message>
        <message>
            <source>Profile %1, kept for files with this header, reverses signs; it reads %2 only when named with --profile.</source>
            <translation>Le profil %1, gardé pour les fichiers de cet en-tête, inverse les signes ; il ne lit %2 que s’il est nommé avec --profile.</translation>
        </message>
        <message>
            <source>Read by profile %1.</source>
            <translation>Lu selon le profil %1.</translation>
        </message>
        <message>
            <source>Statement %1: most of its rows are above zero and nothing in it says whether they are payments or purchases, as on a card statement that lists its purchases above zero. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Relevé %1 : la plupart de ses lignes sont positives et rien n’y dit s’il s’agit de paiements ou d’achats, comme sur un relevé de carte qui liste ses achats en positif. Importez-le une fois dans la fenêtre pour le dire, ou nommez un profil avec --profile.</translation>
        </message>
        <message>
            <source>There are no transactions in %1; budget %2 is unchanged.</source>
            <translation>Il n’y a aucune opération dans %1 ; le budget %2 est inchangé.</translation>
        </message>
        <message>
            <source>Nothing was imported from %1: none of its %2 rows could be taken.</source>
            <translation>Rien n’a été importé de %1 : aucune de ses %2 lignes n’a pu être reprise.</translation>
        </message>
        <message>
            <source>It is a balance, no transaction.</source>
            <translation>C’est un solde, pas une opération.</translation>
        </message>
        <message>
            <source>"%1" is beyond the largest amount, %2.</source>
            <translation>« %1 » dépasse le plus grand montant, %2.</translation>
        </message>
        <message>
            <source>"%1" has more than two decimals.</source>
            <translation>« %1 » a plus de deux décimales.</translation>
        </message>
        <message>
            <source>It holds a text of more than %1 characters: this is no statement.</source>
            <translation>Il contient un texte de plus de %1 caractères : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>It holds a tag of more than %1 characters: this is no statement.</source>
            <translation>Il contient une balise de plus de %1 caractères : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>Its tags are nested more than %1 deep: this is no statement.</source>
            <translation>Ses balises sont imbriquées sur plus de %1 niveaux : ce n’est pas un relevé.</translation>
        </message>
        <message>
            <source>It holds more than %1 transactions; an OFX statement holds at most %1.</source>
            <translation>Il contient plus de %1 opérations ; un relevé OFX en contient au plus %1.</translation>
        </message>
        <message>
            <source>It ends inside its transaction %1, before the statement's end: the file is cut short. Download it again.</source>
            <translation>Il s’arrête au milieu de son opération %1, avant la fin du relevé : le fichier est tronqué. Téléchargez-le à nouveau.</translation>
        </message>
        <message>
            <source>It ends before the statement's end: the file is cut short. Download it again.</source>
            <translation>Il s’arrête avant la fin du relevé : le fichier est tronqué. Téléchargez-le à nouveau.</translation>
        </message>
        <message>
            <source>Batch of %1 transactions</source>
            <translation>Lot de %1 opérations</translation>
        </message>
        <message>
            <source>The file ends inside this transaction: it is cut short.</source>
            <translation>Le fichier s’arrête au milieu de cette opération : il est tronqué.</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>ligne %1</translation>
        </message>
        <message>
            <source>transaction %1</source>
            <translation>opération %1</translation>
        </message>
        <message>
            <source>entry %1</source>
            <translation>écriture %1</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>Transaction</source>
            <translation>Opération</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>Écriture</translation>
        </message>
        <message>
            <source>Skipped %1 (%2, %3, %4): %5</source>
            <translation>Ignorée : %1 (%2, %3, %4) : %5</translation>
        </message>
        <message>
            <source>Skipped %1: %2</source>
            <translation>Ignorée : %1 : %2</translation>
        </message>
        <message>
            <source>Statement %1: every date reads both as day/month and as month/day. Import it once in the window to say which, or name a profile with --profile.</source>
            <translation>Relevé %1 : chaque date se lit aussi bien jour/mois que mois/jour. Importez-le une fois dans la fenêtre pour le préciser, ou désignez un profil avec --profile.</translation>
        </message>
        <message>
            <source>It cannot be read with certainty: the OFX reader passed over a transaction before it.</source>
            <translation>Il ne peut être lu avec certitude : le lecteur OFX a sauté une opération avant lui.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n entrée</numerusform>
                <numerusform>%n entrées</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n incomes</source>
            <translation>
                <numerusform>%n revenu</numerusform>
                <numerusform>%n revenus</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n expenses</source>
            <translation>
                <numerusform>%n dépense</numerusform>
                <numerusform>%n dépenses</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statement::ImportRowsModel</name>
        <message>
            <source>Reminder on %1, %2</source>
            <translation>Rappel le %1, %2</translation>
        </message>
        <message>
            <source>Inventory item</source>
            <translation>Article d’inventaire</translation>
        </message>
        <message>
            <source>Savings account</source>
            <translation>Compte d’épargne</translation>
        </message>
        <message>
            <source>Debt in %1, %2</source>
            <translation>Dette en %1, %2</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Becomes</source>
            <translation>Devient</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Remarque</translation>
        </message>
        <message>
            <source>Expense in %1, %2</source>
            <translation>Dépense en %1, %2</translation>
        </message>
        <message>
            <source>Income in %1, %2</source>
            <translation>Revenu en %1, %2</translation>
        </message>
    </context>
    <context>
        <name>Statement::ImportSession</name>
        <message>
            <source>%1 (%2): %3 rows; %4 imported before, %5 likely typed by hand already.</source>
            <translation>%1 (%2) : %3 lignes ; %4 déjà importées, %5 sans doute déjà saisies à la main.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Ligne %1 : %2</translation>
        </message>
        <message>
            <source>%1 (%2): %3; %4, %5.</source>
            <translation>%1 (%2) : %3 ; %4, %5.</translation>
        </message>
        <message numerus="yes">
            <source>%n rows could not be read.</source>
            <translation>
                <numerusform>%n ligne n’a pas pu être lue.</numerusform>
                <numerusform>%n lignes n’ont pas pu être lues.</numerusform>
            </translation>
        </message>
        <message>
            <source>Ticked rows are imported; nothing changes until Import.</source>
            <translation>Les lignes cochées sont importées ; rien ne change avant « Importer ».</translation>
        </message>
        <message>
            <source>signs reversed (a card statement)</source>
            <translation>signes inversés (un relevé de carte)</translation>
        </message>
        <message>
            <source>signs as written</source>
            <translation>signes tels qu’écrits</translation>
        </message>
        <message>
            <source>dates %1</source>
            <translation>dates %1</translation>
        </message>
        <message>
            <source>decimal comma</source>
            <translation>virgule décimale</translation>
        </message>
        <message>
            <source>decimal point</source>
            <translation>point décimal</translation>
        </message>
        <message>
            <source>debit/credit mark in column %1</source>
            <translation>marque débit/crédit en colonne %1</translation>
        </message>
        <message>
            <source>Read by the profile "%1", kept for this header: %2.</source>
            <translation>Lu selon le profil « %1 », gardé pour cet en-tête : %2.</translation>
        </message>
        <message>
            <source>%1 (%2): there are no transactions in it.</source>
            <translation>%1 (%2) : il n’y a aucune opération.</translation>
        </message>
        <message numerus="yes">
            <source>%n lines are no transactions.</source>
            <translation>
                <numerusform>%n ligne n’est pas une opération.</numerusform>
                <numerusform>%n lignes ne sont pas des opérations.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n rows</source>
            <translation>
                <numerusform>%n ligne</numerusform>
                <numerusform>%n lignes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n imported before</source>
            <translation>
                <numerusform>%n déjà importée</numerusform>
                <numerusform>%n déjà importées</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n likely typed by hand already</source>
            <translation>
                <numerusform>%n sans doute déjà saisie à la main</numerusform>
                <numerusform>%n sans doute déjà saisies à la main</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StatementImportDialog</name>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>column %1</source>
            <translation>colonne %1</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(aucune)</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importer</translation>
        </message>
        <message>
            <source>Every date could be read as day/month or as month/day: say which under Dates.</source>
            <translation>Chaque date peut se lire jour/mois ou mois/jour : précisez-le sous « Dates ».</translation>
        </message>
        <message>
            <source>Every amount could be read with "." or with "," as its decimal separator: say which under Decimal separator.</source>
            <translation>Chaque montant peut se lire avec « . » ou avec « , » comme séparateur décimal : précisez-le sous « Séparateur décimal ».</translation>
        </message>
        <message>
            <source>Most rows are above zero, and nothing in the file says whether they are payments or purchases: tick this for a card statement that lists its purchases above zero.</source>
            <translation>La plupart des lignes sont positives, et rien dans le fichier ne dit s’il s’agit de paiements ou d’achats : cochez ceci pour un relevé de carte qui liste ses achats en positif.</translation>
        </message>
    </context>
    <context>
        <name>StatementImportRoad</name>
        <message>
            <source>Import Statement</source>
            <translation>Importer un relevé</translation>
        </message>
        <message>
            <source>Choose a bank statement</source>
            <translation>Choisir un relevé bancaire</translation>
        </message>
        <message>
            <source>Bank statements (*.csv *.txt *.ofx *.qfx *.xml *.qif);;All files (*)</source>
            <translation>Relevés bancaires (*.csv *.txt *.ofx *.qfx *.xml *.qif);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Statement %1 could not be read.</source>
            <translation>Le relevé %1 n’a pas pu être lu.</translation>
        </message>
        <message>
            <source>Nothing was imported from %1.</source>
            <translation>Rien n’a été importé depuis %1.</translation>
        </message>
        <message numerus="yes">
            <source>Import %n entries from %1</source>
            <translation>
                <numerusform>Importer %n entrée depuis %1</numerusform>
                <numerusform>Importer %n entrées depuis %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Reading %1…</source>
            <translation>Lecture de %1…</translation>
        </message>
        <message>
            <source>Matching the rows with the budget…</source>
            <translation>Rapprochement des lignes avec le budget…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>SystemFault</name>
        <message>
            <source>The system gave no reason.</source>
            <translation>Le système n’a donné aucune raison.</translation>
        </message>
    </context>
    <context>
        <name>WindowMemory</name>
        <message>
            <source>&amp;Recent Budgets</source>
            <translation>Budgets &amp;récents</translation>
        </message>
        <message>
            <source>No recent budgets</source>
            <translation>Aucun budget récent</translation>
        </message>
    </context>
    <context>
        <name>YearTable</name>
        <message>
            <source>Income</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Dettes</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Total income</source>
            <translation>Total des revenus</translation>
        </message>
        <message>
            <source>Total debt</source>
            <translation>Total des dettes</translation>
        </message>
        <message>
            <source>Total expenses</source>
            <translation>Total des dépenses</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Solde</translation>
        </message>
        <message>
            <source>Running balance</source>
            <translation>Solde cumulé</translation>
        </message>
        <message>
            <source>Savings balance</source>
            <translation>Solde de l’épargne</translation>
        </message>
        <message>
            <source>A past month shows no savings balance where an account was open then: the budget keeps what each account holds now, not what it held at the end of each month.</source>
            <translation>Un mois passé n’affiche aucun solde de l’épargne lorsqu’un compte était déjà ouvert : le budget connaît ce que chaque compte détient aujourd’hui, pas ce qu’il détenait à la fin de chaque mois.</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
    </context>
    <context>
        <name>YearTableModel</name>
        <message>
            <source>out of range</source>
            <translation>hors limites</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation>%1, %2 : %3</translation>
        </message>
        <message>
            <source>%1, %2: none</source>
            <translation>%1, %2 : aucune valeur</translation>
        </message>
        <message>
            <source>%1, %2: not known</source>
            <translation>%1, %2 : inconnu</translation>
        </message>
        <message>
            <source>An entry of this month holds a figure that cannot be counted to the cent.</source>
            <translation>Une entrée de ce mois contient une valeur qui ne peut pas être comptée au centime près.</translation>
        </message>
    </context>
    <context>
        <name>YearWindow</name>
        <message>
            <source>%1 has no month page in this budget.</source>
            <translation>%1 n’a pas de page de mois dans ce budget.</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>The year before</source>
            <translation>L’année précédente</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <translation>Affic&amp;her :</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>The year after</source>
            <translation>L’année suivante</translation>
        </message>
        <message>
            <source>Year table</source>
            <translation>Tableau de l’année</translation>
        </message>
        <message>
            <source>Every income, debt and expense by name, month by month, with the totals and balances</source>
            <translation>Chaque revenu, dette et dépense par nom, mois par mois, avec les totaux et les soldes</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>&amp;Exporter</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>This &amp;Table as Shown...</source>
            <translation>Ce &amp;tableau tel qu’affiché…</translation>
        </message>
        <message>
            <source>Entries of the &amp;Month Shown...</source>
            <translation>Entrées du &amp;mois affiché…</translation>
        </message>
        <message>
            <source>Entries of the &amp;Year...</source>
            <translation>Entrées de l’&amp;année…</translation>
        </message>
        <message>
            <source>The &amp;Whole Budget...</source>
            <translation>Le budget &amp;entier…</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer…</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Save as P&amp;DF...</source>
            <translation>Enregistrer en P&amp;DF…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Ctrl+W</source>
            <translation>Ctrl+W</translation>
        </message>
        <message>
            <source>&amp;Previous Year</source>
            <translation>Année &amp;précédente</translation>
        </message>
        <message>
            <source>Ctrl+PgUp</source>
            <translation>Ctrl+PgUp</translation>
        </message>
        <message>
            <source>&amp;Next Year</source>
            <translation>Année &amp;suivante</translation>
        </message>
        <message>
            <source>Ctrl+PgDown</source>
            <translation>Ctrl+PgDown</translation>
        </message>
        <message>
            <source>&amp;Last Twelve Months</source>
            <translation>&amp;Douze derniers mois</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>Spending</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Solde</translation>
        </message>
        <message>
            <source>Income, spending and balance by month</source>
            <translation>Revenus, dépenses et solde par mois</translation>
        </message>
        <message>
            <source>%1: income %2, spending %3, balance %4</source>
            <translation>%1 : revenus %2, dépenses %3, solde %4</translation>
        </message>
        <message>
            <source>Year %1</source>
            <translation>Année %1</translation>
        </message>
        <message>
            <source>Entries of %1...</source>
            <translation>Entrées de %1…</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 à %2</translation>
        </message>
        <message>
            <source>Last twelve months</source>
            <translation>Douze derniers mois</translation>
        </message>
        <message>
            <source>Export the Year Table</source>
            <translation>Exporter le tableau de l’année</translation>
        </message>
        <message>
            <source>year %1.csv</source>
            <translation>année %1.csv</translation>
        </message>
        <message>
            <source>CSV tables (*.csv)</source>
            <translation>Tableaux CSV (*.csv)</translation>
        </message>
        <message>
            <source>The year table was not written to %1.</source>
            <translation>Le tableau de l’année n’a pas été écrit dans %1.</translation>
        </message>
        <message>
            <source>budget.csv</source>
            <translation>budget.csv</translation>
        </message>
        <message>
            <source>No month page is shown.</source>
            <translation>Aucune page de mois n’est affichée.</translation>
        </message>
        <message>
            <source>Show the month page to export in the main window first.</source>
            <translation>Affichez d’abord dans la fenêtre principale la page du mois à exporter.</translation>
        </message>
        <message>
            <source>budget %1-%2.csv</source>
            <translation>budget %1-%2.csv</translation>
        </message>
        <message>
            <source>budget %1.csv</source>
            <translation>budget %1.csv</translation>
        </message>
        <message>
            <source>Export Entries</source>
            <translation>Exporter les entrées</translation>
        </message>
        <message>
            <source>The entries were not written to %1.</source>
            <translation>Les entrées n’ont pas été écrites dans %1.</translation>
        </message>
        <message>
            <source>Print the Year</source>
            <translation>Imprimer l’année</translation>
        </message>
        <message>
            <source>Save the Year as PDF</source>
            <translation>Enregistrer l’année en PDF</translation>
        </message>
        <message>
            <source>year %1.pdf</source>
            <translation>année %1.pdf</translation>
        </message>
        <message>
            <source>PDF documents (*.pdf)</source>
            <translation>Documents PDF (*.pdf)</translation>
        </message>
        <message>
            <source>The year was not written to %1.</source>
            <translation>L’année n’a pas été écrite dans %1.</translation>
        </message>
    </context>
    <context>
        <name>ZeltoCalendarWidget</name>
        <message>
            <source>Previous Month</source>
            <translation>Mois précédent</translation>
        </message>
        <message>
            <source>Next Month</source>
            <translation>Mois suivant</translation>
        </message>
        <message numerus="yes">
            <source>%1, %n reminders are due</source>
            <translation>
                <numerusform>%1, un rappel arrive à échéance</numerusform>
                <numerusform>%1, %n rappels arrivent à échéance</numerusform>
            </translation>
        </message>
        <message>
            <source>Reminder calendar</source>
            <translation>Calendrier des rappels</translation>
        </message>
    </context>
    <context>
        <name>aboutDialog</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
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
            <translation>et de tenue de comptes.</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget is budgeting and fiscal</source>
            <translation>ZeltoQuelm Budget est un logiciel de budget</translation>
        </message>
        <message>
            <source>Keep every month of your money in view.</source>
            <translation>Gardez chaque mois de votre argent sous les yeux.</translation>
        </message>
    </context>
    <context>
        <name>debtDialog</name>
        <message>
            <source>Debt Info</source>
            <translation>Dette</translation>
        </message>
        <message>
            <source>Debt</source>
            <translation>Dettes</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>&amp;Due Date:</source>
            <translation>&amp;Échéance :</translation>
        </message>
        <message>
            <source>&amp;Priority Level:</source>
            <translation>&amp;Priorité :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>AP&amp;R(%):</source>
            <translation>T&amp;AEG (%) :</translation>
        </message>
        <message>
            <source>Priority Level:</source>
            <translation>Priorité :</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Informations :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>No. of &amp;Months:</source>
            <translation>Nom&amp;bre de mois :</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HAUTE</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MOYENNE</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>BASSE</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>AUCUNE</translation>
        </message>
    </context>
    <context>
        <name>donationDialog</name>
        <message>
            <source>Donate? Why?</source>
            <translation>Faire un don ? Pourquoi ?</translation>
        </message>
        <message>
            <source>"Who donates for free software anyway?" The</source>
            <translation>« Qui donne pour du logiciel libre ? » La</translation>
        </message>
        <message>
            <source>answer is: Millions upon millions of people. Some of</source>
            <translation>réponse : des millions et des millions de gens. Certaines</translation>
        </message>
        <message>
            <source>the greatest innovations in software were</source>
            <translation>des plus grandes innovations du logiciel ont été</translation>
        </message>
        <message>
            <source>powered by generous donors. Donating benefits</source>
            <translation>portées par de généreux donateurs. Donner profite</translation>
        </message>
        <message>
            <source>both creators and users. Benefits? What benefits?</source>
            <translation>aux créateurs comme aux utilisateurs. Quels profits ?</translation>
        </message>
        <message>
            <source>1. Donations fund bug fixes, useful additional</source>
            <translation>1. Les dons financent des corrections, des fonctions</translation>
        </message>
        <message>
            <source>features, new and better software. Donations</source>
            <translation>utiles, des logiciels nouveaux et meilleurs. Les dons</translation>
        </message>
        <message>
            <source>fund the useful ZeltoQuelm Budget software, which</source>
            <translation>financent le logiciel ZeltoQuelm Budget, ce qui</translation>
        </message>
        <message>
            <source>of course, benefits users.</source>
            <translation>profite bien sûr aux utilisateurs.</translation>
        </message>
        <message>
            <source>2. Users become part of a community that suggests</source>
            <translation>2. Les utilisateurs rejoignent une communauté qui</translation>
        </message>
        <message>
            <source>additional features that direct the development of</source>
            <translation>propose des fonctions et oriente le développement de</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget. Thereby, maximizing benefit to</source>
            <translation>ZeltoQuelm Budget, au plus grand profit de</translation>
        </message>
        <message>
            <source>the end user.</source>
            <translation>l’utilisateur final.</translation>
        </message>
        <message>
            <source>3. Need more incentive. Donators will get discounts </source>
            <translation>3. Encore une raison : les donateurs auront une remise </translation>
        </message>
        <message>
            <source>for the upcoming commercial version called</source>
            <translation>sur la future version commerciale nommée</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget Professional.</source>
            <translation>ZeltoQuelm Budget Professional.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Faire un don</translation>
        </message>
    </context>
    <context>
        <name>editedIncomeDialog</name>
        <message>
            <source>Income Info</source>
            <translation>Revenu</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Date :</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>Na&amp;ture :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>Ta&amp;x(%):</source>
            <translation>Im&amp;pôt (%) :</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Nature :</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Informations :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>SALAIRE</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>VENTE D’ACTIONS</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>PRÊT REÇU</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>RETRAIT</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>AUTRE</translation>
        </message>
    </context>
    <context>
        <name>expensesDialog</name>
        <message>
            <source>Expense Info</source>
            <translation>Dépense</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Dépenses</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>&amp;Due Date:</source>
            <translation>&amp;Échéance :</translation>
        </message>
        <message>
            <source>&amp;Priority Level:</source>
            <translation>&amp;Priorité :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>P&amp;enalty:</source>
            <translation>Péna&amp;lité :</translation>
        </message>
        <message>
            <source>Priority Level:</source>
            <translation>Priorité :</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Informations :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HAUTE</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MOYENNE</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>BASSE</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>AUCUNE</translation>
        </message>
    </context>
    <context>
        <name>getMoneyDialog</name>
        <message>
            <source>Get Money info</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Get Money</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>incomeDialog</name>
        <message>
            <source>Income Info</source>
            <translation>Revenu</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Date :</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>Na&amp;ture :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>Ta&amp;x(%):</source>
            <translation>Im&amp;pôt (%) :</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Nature :</translation>
        </message>
        <message>
            <source>Additional &amp;Info:</source>
            <translation>&amp;Informations :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>SALAIRE</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>VENTE D’ACTIONS</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>PRÊT REÇU</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>RETRAIT</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>AUTRE</translation>
        </message>
    </context>
    <context>
        <name>incomeStatementDialog</name>
        <message>
            <source>Income Statement</source>
            <translation>Compte de résultat</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>itemDialog</name>
        <message>
            <source>Item Info</source>
            <translation>Article</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Article</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>N&amp;umber:</source>
            <translation>&amp;Quantité :</translation>
        </message>
        <message>
            <source>&amp;Price:</source>
            <translation>&amp;Prix :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>&amp;IDCode:</source>
            <translation>&amp;Code ID :</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>ZeltoQuelm Budget: month-by-month budgeting.</source>
            <translation>ZeltoQuelm Budget : le budget mois par mois.</translation>
        </message>
        <message>
            <source>Write the budget as a CSV table to &lt;csv&gt; and end, without a window.</source>
            <translation>Écrire le budget en tableau CSV dans &lt;csv&gt; et terminer, sans fenêtre.</translation>
        </message>
        <message>
            <source>With --export: only the entries of &lt;year&gt;.</source>
            <translation>Avec --export : seulement les entrées de &lt;year&gt;.</translation>
        </message>
        <message>
            <source>A budget document (.zqf) to open.</source>
            <translation>Un document de budget (.zqf) à ouvrir.</translation>
        </message>
        <message>
            <source>--export needs one budget file: --export FILE.csv [--year YYYY] BUDGET.zqf</source>
            <translation>--export demande un fichier de budget : --export FICHIER.csv [--year AAAA] BUDGET.zqf</translation>
        </message>
        <message>
            <source>--year takes a year in digits, as 2026.</source>
            <translation>--year prend une année en chiffres, comme 2026.</translation>
        </message>
        <message>
            <source>Give one budget file at most.</source>
            <translation>Donnez au plus un fichier de budget.</translation>
        </message>
        <message>
            <source>Import a bank statement (CSV, OFX, QFX, CAMT.053 or QIF) into the budget given, save it and end, without a window.</source>
            <translation>Importer un relevé bancaire (CSV, OFX, QFX, CAMT.053 ou QIF) dans le budget indiqué, l’enregistrer et terminer, sans fenêtre.</translation>
        </message>
        <message>
            <source>statement</source>
            <translation>relevé</translation>
        </message>
        <message>
            <source>With --import: read a CSV statement by the profile of that name, kept when it was imported in the window.</source>
            <translation>Avec --import : lire un relevé CSV selon le profil de ce nom, conservé lors d’un import dans la fenêtre.</translation>
        </message>
        <message>
            <source>name</source>
            <translation>nom</translation>
        </message>
        <message>
            <source>Give one budget file to import into.</source>
            <translation>Indiquez un fichier de budget dans lequel importer.</translation>
        </message>
    </context>
    <context>
        <name>recoveryDialog</name>
        <message>
            <source>Budgets with kept changes</source>
            <translation>Budgets avec des modifications conservées</translation>
        </message>
        <message>
            <source>Recover unsaved changes</source>
            <translation>Récupérer les modifications non enregistrées</translation>
        </message>
        <message>
            <source>ZeltoQuelm Budget was not closed properly. Unsaved changes to these budgets were kept.</source>
            <translation>ZeltoQuelm Budget n’a pas été fermé correctement. Les modifications non enregistrées de ces budgets ont été conservées.</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Last changed</source>
            <translation>Dernière modification</translation>
        </message>
        <message>
            <source>Comes back as</source>
            <translation>Revient en</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Choix</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Restaurer</translation>
        </message>
        <message>
            <source>&amp;Discard</source>
            <translation>&amp;Abandonner</translation>
        </message>
        <message>
            <source>&amp;Keep for Later</source>
            <translation>&amp;Garder pour plus tard</translation>
        </message>
        <message>
            <source>Restore opens a budget in this window as unsaved changes to its document, one budget at a time. Discard deletes its kept changes. Keep for Later offers it again at the next start, as does Cancel for every budget.</source>
            <translation>Restaurer ouvre un budget dans cette fenêtre comme modifications non enregistrées de son document, un budget à la fois. Abandonner supprime ses modifications conservées. Garder pour plus tard le propose de nouveau au prochain démarrage, comme Annuler pour tous les budgets.</translation>
        </message>
    </context>
    <context>
        <name>reminderDialog</name>
        <message>
            <source>Reminder Info</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Objet :</translation>
        </message>
        <message>
            <source>&amp;Date &amp;&amp; Time:</source>
            <translation>&amp;Date et heure :</translation>
        </message>
        <message>
            <source>&amp;Message:</source>
            <translation>&amp;Message :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>saveMoneyDialog</name>
        <message>
            <source>Save Money Info</source>
            <translation>Épargner</translation>
        </message>
        <message>
            <source>Save Money</source>
            <translation>Épargner</translation>
        </message>
        <message>
            <source>&amp;Select Savings:</source>
            <translation>&amp;Compte d’épargne :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>Select Savings:</source>
            <translation>Compte d’épargne :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>savingsDialog</name>
        <message>
            <source>Savings Info</source>
            <translation>Compte d’épargne</translation>
        </message>
        <message>
            <source>Savings</source>
            <translation>Épargne</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>Na&amp;ture:</source>
            <translation>Na&amp;ture :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>A&amp;PR(%):</source>
            <translation>T&amp;AEG (%) :</translation>
        </message>
        <message>
            <source>Nature:</source>
            <translation>Nature :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>D&amp;escription:</source>
            <translation>D&amp;escription :</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Date :</translation>
        </message>
        <message>
            <source>STOCK</source>
            <translation>ACTIONS</translation>
        </message>
        <message>
            <source>BANK</source>
            <translation>BANQUE</translation>
        </message>
    </context>
    <context>
        <name>statementImportDialog</name>
        <message>
            <source>&amp;Transaction id:</source>
            <translation>Identifiant de &amp;transaction :</translation>
        </message>
        <message>
            <source>Pa&amp;yee:</source>
            <translation>Béné&amp;ficiaire :</translation>
        </message>
        <message>
            <source>C&amp;redit:</source>
            <translation>C&amp;rédit :</translation>
        </message>
        <message>
            <source>De&amp;bit:</source>
            <translation>Dé&amp;bit :</translation>
        </message>
        <message>
            <source>&amp;Amount:</source>
            <translation>&amp;Montant :</translation>
        </message>
        <message>
            <source>Date colu&amp;mn:</source>
            <translation>Co&amp;lonne de date :</translation>
        </message>
        <message>
            <source>Import Statement</source>
            <translation>Importer un relevé</translation>
        </message>
        <message>
            <source>How the file is read</source>
            <translation>Comment le fichier est lu</translation>
        </message>
        <message>
            <source>&amp;Dates:</source>
            <translation>&amp;Dates :</translation>
        </message>
        <message>
            <source>day/month/year</source>
            <translation>jour/mois/année</translation>
        </message>
        <message>
            <source>month/day/year</source>
            <translation>mois/jour/année</translation>
        </message>
        <message>
            <source>year-month-day</source>
            <translation>année-mois-jour</translation>
        </message>
        <message>
            <source>Decimal &amp;separator:</source>
            <translation>&amp;Séparateur décimal :</translation>
        </message>
        <message>
            <source>point (1,234.56)</source>
            <translation>point (1,234.56)</translation>
        </message>
        <message>
            <source>comma (1.234,56)</source>
            <translation>virgule (1.234,56)</translation>
        </message>
        <message>
            <source>&amp;Card statement: purchases above zero</source>
            <translation>Relevé de &amp;carte : achats positifs</translation>
        </message>
        <message>
            <source>&amp;Keep these choices as the profile</source>
            <translation>&amp;Garder ces choix comme profil</translation>
        </message>
        <message>
            <source>Profile name</source>
            <translation>Nom du profil</translation>
        </message>
        <message>
            <source>Statement rows</source>
            <translation>Lignes du relevé</translation>
        </message>
        <message>
            <source>&amp;Nature of the selected incomes:</source>
            <translation>&amp;Nature des revenus choisis :</translation>
        </message>
        <message>
            <source>SALARY</source>
            <translation>SALAIRE</translation>
        </message>
        <message>
            <source>DIVIDEND</source>
            <translation>DIVIDENDE</translation>
        </message>
        <message>
            <source>STOCK_SALE</source>
            <translation>VENTE D’ACTIONS</translation>
        </message>
        <message>
            <source>IOU</source>
            <translation>PRÊT REÇU</translation>
        </message>
        <message>
            <source>DIP</source>
            <translation>RETRAIT</translation>
        </message>
        <message>
            <source>OTHER</source>
            <translation>AUTRE</translation>
        </message>
        <message>
            <source>&amp;Priority of the selected expenses:</source>
            <translation>&amp;Priorité des dépenses choisies :</translation>
        </message>
        <message>
            <source>HIGH</source>
            <translation>HAUTE</translation>
        </message>
        <message>
            <source>MEDIUM</source>
            <translation>MOYENNE</translation>
        </message>
        <message>
            <source>LOW</source>
            <translation>BASSE</translation>
        </message>
        <message>
            <source>NONE</source>
            <translation>AUCUNE</translation>
        </message>
        <message>
            <source>Lines not imported, and why:</source>
            <translation>Lignes non importées, et pourquoi :</translation>
        </message>
        <message>
            <source>Lines not imported</source>
            <translation>Lignes non importées</translation>
        </message>
        <message>
            <source>D&amp;ebit/credit mark:</source>
            <translation>M&amp;arque débit/crédit :</translation>
        </message>
    </context>
</TS>
