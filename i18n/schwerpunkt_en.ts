<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Masssystem</name>
    <message>
        <source>mm, p</source>
        <translation>mm, p</translation>
    </message>
    <message>
        <source>mm, g</source>
        <translation>mm, g</translation>
    </message>
    <message>
        <source>Zoll, Unzen</source>
        <translation>in, oz</translation>
    </message>
</context>
</TS>
