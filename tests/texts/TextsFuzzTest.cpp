// Random record bytes: every text builder, for every kind and number 0..255, must end without a fault and
// without a message box.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <type_traits>

#include "model/Prompter.h"
#include "tests/texts/TextsFixture.h"
#include "texts/ContentsText.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/ValueText.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

template <class T>
void Scramble(T& value, std::mt19937& rng) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    for (auto& b : bytes) b = static_cast<unsigned char>(rng());
    std::memcpy(&value, bytes, sizeof(T));
}

// Every record of every array gets random bytes; the model's limits stay those of a real model.
void Randomize(Installation& inst, std::mt19937& rng) {
    auto all = [&](auto& array) {
        for (auto& rec : array) Scramble(rec, rng);
    };
    all(inst.Rooms);
    all(inst.NotConnected);
    all(inst.Interfaces);
    all(inst.Transparents);
    all(inst.Flags);
    all(inst.TimedFunctions);
    all(inst.IfThenElses);
    all(inst.Fans);
    all(inst.Motors);
    all(inst.LocalMoods);
    all(inst.TimedLocalMoods);
    all(inst.GeneralMoods);
    all(inst.Sensors);
    all(inst.AudioZones);
    all(inst.SecurityZoneNames);
    all(inst.Conditions);
    all(inst.Messages);
    all(inst.Modules);
    all(inst.ProcessFunctions);
    // Timed functions that mostly point at each other, to make long chains and cycles.
    for (std::size_t i = 0; i < inst.TimedFunctions.size(); i += 2) {
        inst.TimedFunctions[i].TargetKind = 5;
        inst.TimedFunctions[i].TargetNumber = static_cast<Byte>(rng() % 72);
    }
    // Modules with small bases, so that many output numbers find one.
    for (auto& m : inst.Modules) m.Base = static_cast<Byte>(rng() % 24);
}

class TextsFuzz : public TextsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextsFuzz, EveryKindAndNumber) {
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    Installation inst = MakeInstallation(GetParam() % 5);
    Randomize(inst, rng);
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    std::size_t total = 0;
    for (int kind = 0; kind <= 255; ++kind) {
        for (int nr = 0; nr <= 255; ++nr) {
            const int flags = (kind + nr) % 5;
            total += ElementText(inst, kind, nr, flags, (nr & 1) != 0).size();
            total += static_cast<std::size_t>(ElementRoom(inst, kind, nr));
            total += static_cast<std::size_t>(ElementIcon(inst, kind, nr, (nr & 2) != 0));
            total += OutputText(inst, kind, nr, flags, true).value_or("").size();
            total += ModuleInterfaceText(inst, kind, nr, 3, (nr & 1) != 0).value_or("").size();
            total += FunctionContentsText(inst, kind, nr).size();
            total += ElementExists(inst, kind, nr) ? 1u : 0u;
            total += ItemExists(inst, kind, nr) ? 1u : 0u;
            total += ValueText(kind % 12, static_cast<float>(nr), kind).size();
        }
        RowList list;
        FillElementList(inst, list, kind, 3, false, 1 + kind % 3, std::optional<bool>(kind % 2 == 0));
        RowGrid grid;
        FillModuleInterfaceGrid(inst, grid, kind, 3, true);
        total += list.Rows.size() + grid.Rows.size();
    }
    EXPECT_GT(total, 0u);
    EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;

    // Creating and copying over random records stays inside the arrays.
    for (int kind = 0; kind <= 255; ++kind) {
        const int free = FindFreeElement(inst, kind, true);
        const int index = free >= 0 ? free : static_cast<int>(rng() % 300) - 20;
        CopyElement(inst, kind, index, static_cast<int>(rng() % 300) - 20);
        InitNewElement(inst, kind, static_cast<int>(rng() % 300) - 20, "x");
    }
}

// Seeds 5 and 3: the largest model and a built-in-outputs model.
INSTANTIATE_TEST_SUITE_P(Seeds, TextsFuzz, ::testing::Values(5, 3));

}  // namespace
