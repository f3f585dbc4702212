#pragma once

#include "core/document/ProjectRecord.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A copy of unsaved work in the user's data folder, so a crash or a killed session loses no more
// than the last second of typing: the record as Save would write it, and beside it the name of
// the document's file. Each running instance keeps its own copy under a lock of its own, so two
// instances that share a home never touch each other's; a copy whose lock can be taken belongs
// to an instance that is gone.
class LockFile;

class RecoveryFile
{
public:
    struct Recovered
    {
        ProjectRecord record;
        std::string fileName;
    };

    // A copy of this instance's own, not written yet.
    RecoveryFile();
    RecoveryFile(RecoveryFile &&) noexcept;
    RecoveryFile &operator=(RecoveryFile &&) noexcept;
    ~RecoveryFile();

    // Only the user may read the copy or its folder. A copy that already holds the same record
    // and name is left as it is: a view switch asks for one, and a safe save waits for the disk.
    // A copy that cannot be written says why in failure().
    [[nodiscard]] bool write(const ProjectRecord &record, const std::string &fileName);
    const QString &failure() const { return m_failure; }
    bool exists() const;
    // A name file that is missing, unreadable, no regular file or longer than any name leaves the
    // copy untitled, never unoffered.
    std::optional<Recovered> read() const;
    void remove();
    // Keeps the copy under a dated name that is no instance's, out of the way of later starts.
    void setAside();

    // The copies of instances that are gone, each held by its lock until it is dropped, so no other
    // start offers it as well.
    static std::vector<RecoveryFile> orphans();
    static QString directory();

private:
    explicit RecoveryFile(QString id);
    QString path(const char *extension) const;
    bool holdsOther() const;
    bool lock();
    bool makeDirectory();
    bool fail(const QString &reason);

    QString m_id;
    std::unique_ptr<LockFile> m_lock;
    QString m_failure;
    // What this instance last wrote into its copy, while the copy holds it.
    std::optional<std::pair<std::vector<unsigned char>, std::string>> m_kept;
};
