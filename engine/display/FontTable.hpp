#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// The one place where font names become font files. The game's names ("Myriad", "MyriadBold",
// "MyriadBoldCond", "Helvetica") map to free fonts; point entries at other files with setFont().
// Files are looked for in the folders of searchFolders() (first match wins).
class FontTable {
public:
    struct Faces {
        std::string regular; // file name or absolute path
        std::string bold;    // empty: the regular file, emboldened when drawn
    };
    struct Face {
        std::string file;        // empty when no font file exists at all
        bool emboldened = false; // draw the file's glyphs bolder
    };

    static FontTable& instance();

    void setFont(const std::string& name, Faces faces);
    bool hasFont(const std::string& name) const { return fonts_.count(name) > 0; }
    // The file of a face; an unknown name, or a missing file, falls back to the default face.
    // Empty only when no font file can be found at all.
    std::string fileFor(const std::string& name, bool bold) const { return faceFor(name, bold).file; }
    Face faceFor(const std::string& name, bool bold) const;
    // Reads "name = file" lines (files relative to the table's folder; '#' starts a comment).
    // A bold face is "<stem>-Bold<ext>" beside the file when there is one. Returns the number of
    // entries taken; bad lines are reported and skipped.
    int loadTable(const std::string& path);

    // THANE_FONT_DIR (when set), then the system's DejaVu folders.
    const std::vector<std::string>& searchFolders() const { return folders_; }
    void addSearchFolder(const std::string& folder);

private:
    FontTable();
    std::string locate(const std::string& file) const;

    std::map<std::string, Faces> fonts_;
    std::vector<std::string> folders_;
};

} // namespace engine
