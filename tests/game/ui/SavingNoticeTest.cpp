#include <gtest/gtest.h>

#include "game/ui/SavingNotice.h"

using engine::FileTrouble;
using Notice = engine::Prefs::Notice;
using game::SavingNotice;

namespace {

// Each cause in each language: the head, the reason where the player can act on it, and the
// folder where it helps to know it.
TEST(SavingNotice, SaysWhyAndWhereInEveryLanguage) {
    const struct {
        Notice notice;
        const char* language;
        std::string text;
    } cases[] = {
        {{Notice::Kind::OtherCopy, FileTrouble::Other, "/p"}, "English",
         "PROGRESS IS NOT BEING SAVED: ANOTHER COPY OF THE GAME IS OPEN"},
        {{Notice::Kind::NotSaved, FileTrouble::NoSpace, "/p"}, "Russian",
         "НЕ УДАЛОСЬ СОХРАНИТЬ ПРОГРЕСС\nНА ДИСКЕ НЕТ МЕСТА\n/p"},
        {{Notice::Kind::NotSaved, FileTrouble::NoPermission, "/p"}, "Turkish",
         "İLERLEME KAYDEDİLEMEDİ\nORAYA YAZMA İZNİ YOK\n/p"},
        {{Notice::Kind::NotSaved, FileTrouble::Other, "/p"}, "Ukrainian", "НЕ ВДАЛОСЯ ЗБЕРЕГТИ ПРОГРЕС\n/p"},
        {{Notice::Kind::KeptHere, FileTrouble::Other, "/srv/game/trestle"}, "Ukrainian",
         "ПРОГРЕС ЗБЕРІГАЄТЬСЯ В ЦІЙ ТЕЦІ:\n/srv/game/trestle"},
        {{Notice::Kind::OtherCopy, FileTrouble::Other, "/p"}, "Klingon",
         "PROGRESS IS NOT BEING SAVED: ANOTHER COPY OF THE GAME IS OPEN"},
    };
    for (const auto& c : cases) EXPECT_EQ(SavingNotice::Text(c.notice, c.language), c.text) << c.language;
}

}  // namespace
