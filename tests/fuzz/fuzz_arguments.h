#ifndef FUZZ_ARGUMENTS_H
#define FUZZ_ARGUMENTS_H

// A target's dictionary and longest input put before libFuzzer's own
// arguments, unless the command line names its own (-dict=, -max_len=).

#include <cstring>
#include <vector>

inline void takeFuzzDefaults(int* argc, char*** argv, char* maxLength, char* dictionary)
{
    static std::vector<char*> arguments;
    bool lengthGiven = false;
    bool dictionaryGiven = false;
    for (int i = 1; i < *argc; ++i) {
        lengthGiven = lengthGiven || std::strncmp((*argv)[i], "-max_len=", 9) == 0;
        dictionaryGiven = dictionaryGiven || std::strncmp((*argv)[i], "-dict=", 6) == 0;
    }
    arguments.assign(*argv, *argv + *argc);
    if (!lengthGiven)
        arguments.insert(arguments.begin() + 1, maxLength);
    if (!dictionaryGiven)
        arguments.insert(arguments.begin() + 1, dictionary);
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
}

#endif
