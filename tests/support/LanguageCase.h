#pragma once
// Widget tests of the language: each case in a home of its own (the kept
// options under config/, the game's files under data/), beginning in
// Japanese as a new run does and leaving Japanese behind for the next case.
//
//     LanguageCase home_;
//     void init() { QVERIFY(home_.begin()); }
//     void cleanup() { close_form(); home_.end(); }

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/TestHome.h"
#include "ui/Language.h"

class LanguageCase {
public:
    // False when no fresh home could be made or Japanese could not be set.
    bool begin()
    {
        home_ = std::make_unique<QTemporaryDir>();
        if (!home_->isValid()) return false;
        point_home_at(home_->path());
        return language::set(language::kJapanese);
    }
    // Once the case's windows are closed.
    void end() { language::set(language::kJapanese); }

    // A file or folder in the case's home.
    QString path(const QString& name) const { return home_->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> home_;
};
