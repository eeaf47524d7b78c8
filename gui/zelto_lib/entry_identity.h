#ifndef ZELTO_ENTRY_IDENTITY_H
#define ZELTO_ENTRY_IDENTITY_H

#include "zelto_export.h"

// Which entry this is while the program holds it in a list. The program
// gives it when the entry joins a list; every copy, edit and in-place change
// keeps it, and no document or record stores it. 0 is no identity.
class ZELTO_EXPORT EntryIdentity
{
public:
    unsigned long long getIdentity() const { return itsIdentity; }
    void setIdentity(unsigned long long identity) { itsIdentity = identity; }

private:
    unsigned long long itsIdentity = 0;
};

#endif
