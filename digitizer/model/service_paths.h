#pragma once
// The base directory of the digitizer and the service directories and files in it.
// Every directory path uses "/" and ends with "/".
#include <string>

namespace tracely {

class IMessages;

inline constexpr const char* kSettingsFileName = "TracelyWzrd.Ini";
inline constexpr const char* kDictionaryFileName = "d4acc1.sqlite";
#ifdef _WIN32
inline constexpr const char* kCommandFileName = "graph.bat";
#else
inline constexpr const char* kCommandFileName = "graph.sh";
#endif
inline constexpr const char* kResultFileName = "rslt.txt";
inline constexpr const char* kSecondResultFileName = "rslt1.txt";

struct TServicePaths {
    std::string BaseDir;       // the program directory (or its replacement), ends with "/"
    std::string SettingsFile;  // BaseDir + "TracelyWzrd.Ini"
    std::string Dictionary;    // BaseDir + "d4acc1.sqlite"
    std::string PicturesDir;   // [Catalog] BMPFiles, or the BMP service directory
    std::string PrjDir;
    std::string SrcDir;
    std::string IniDir;
    std::string ExeDir;
    std::string CommandFile;       // ExeDir + "graph.sh" ("graph.bat" on Windows)
    std::string ResultFile;        // ExeDir + "rslt.txt"
    std::string SecondResultFile;  // ExeDir + "rslt1.txt"
    bool operator==(const TServicePaths&) const = default;
};

// The base directory: $TRACELY_HOME when set; else the directory of the running program
// when it is writable; else the per-user data directory. Ends with "/".
std::string BaseDirectory();

// Appends "/" unless the path already ends with "/" (or "\", kept as it is).
std::string WithTrailingSlash(const std::string& path);

// baseDir + name + "/", created when missing. When it cannot be created an "ERROR" box
// says "Error creating of Service Directory" and baseDir is used instead.
std::string MakeServiceDir(const std::string& baseDir, const std::string& name, IMessages& messages);

// True when the path names an existing directory.
bool DirectoryExists(const std::string& path);

}  // namespace tracely
