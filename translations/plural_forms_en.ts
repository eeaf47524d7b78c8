<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>DocumentHolding</name>
        <message numerus="yes">
            <source>%n days</source>
            <translation>
                <numerusform>%n day</numerusform>
                <numerusform>%n days</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n hours</source>
            <translation>
                <numerusform>%n hour</numerusform>
                <numerusform>%n hours</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minutes</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MainBudget</name>
        <message numerus="yes">
            <source>No interest was credited to the account %1.</source>
            <translation>
                <numerusform>No interest was credited to the account %1.</numerusform>
                <numerusform>No interest was credited to the accounts %1.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statement</name>
        <message numerus="yes">
            <source>%n entries</source>
            <translation>
                <numerusform>%n entry</numerusform>
                <numerusform>%n entries</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n incomes</source>
            <translation>
                <numerusform>%n income</numerusform>
                <numerusform>%n incomes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n expenses</source>
            <translation>
                <numerusform>%n expense</numerusform>
                <numerusform>%n expenses</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statement::ImportSession</name>
        <message numerus="yes">
            <source>%n lines are no transactions.</source>
            <translation>
                <numerusform>%n line is no transaction.</numerusform>
                <numerusform>%n lines are no transactions.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n rows could not be read.</source>
            <translation>
                <numerusform>%n row could not be read.</numerusform>
                <numerusform>%n rows could not be read.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n rows</source>
            <translation>
                <numerusform>%n row</numerusform>
                <numerusform>%n rows</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n imported before</source>
            <translation>
                <numerusform>%n imported before</numerusform>
                <numerusform>%n imported before</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n likely typed by hand already</source>
            <translation>
                <numerusform>%n likely typed by hand already</numerusform>
                <numerusform>%n likely typed by hand already</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StatementImportRoad</name>
        <message numerus="yes">
            <source>Import %n entries from %1</source>
            <translation>
                <numerusform>Import %n entry from %1</numerusform>
                <numerusform>Import %n entries from %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ZeltoCalendarWidget</name>
        <message numerus="yes">
            <source>%1, %n reminders are due</source>
            <translation>
                <numerusform>%1, a reminder is due</numerusform>
                <numerusform>%1, %n reminders are due</numerusform>
            </translation>
        </message>
    </context>
</TS>
