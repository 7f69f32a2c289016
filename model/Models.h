#pragma once
// The central-unit models and their capacities.

#include <array>
#include <cstdint>
#include <string_view>

namespace zeb {

// ModelIndex: the five central-unit models.
namespace ModelIndex {
inline constexpr std::uint8_t Magnora = 0;
inline constexpr std::uint8_t Bravolt = 1;
inline constexpr std::uint8_t BravoltEducational = 2;
inline constexpr std::uint8_t Quilla = 3;
inline constexpr std::uint8_t Terrax = 4;
inline constexpr std::uint8_t Count = 5;
}  // namespace ModelIndex

// The model names by model number (entries 0..10; 5..10 are empty). Fixed texts, the same in every language;
// the language name table ModelNames is filled from this one.
inline constexpr std::array<std::string_view, 11> FixedModelNames = {
    "MAGNORA", "BRAVOLT", "BRAVOLT Educational", "QUILLA", "TERRAX", "", "", "", "", "", ""};

// The capacity limits of one model (14 Integers in this order).
struct ModelLimitsRec {
    std::int16_t MaxInterfaceAddress = 0;  // Interfaces(0..MaxInterfaceAddress) are used
    std::int16_t MaxRelays = 0;            // relay outputs 1..MaxRelays
    std::int16_t MaxDimmers = 0;           // dimmer outputs 1..MaxDimmers
    std::int16_t MaxSensors = 0;           // Sensors(0..MaxSensors - 1)
    std::int16_t MaxAudioZones = 0;        // AudioZones(0..MaxAudioZones - 1)
    std::int16_t MaxModules = 0;           // Modules(0..MaxModules - 1)
    std::int16_t MaxModuleRelays = 0;      // relay outputs that module types 111..114 may carry
    std::int16_t MaxModuleDimmers = 0;
    std::int16_t MaxTimedFunctions = 0;
    std::int16_t MaxFlags = 0;
    std::int16_t MaxIfThenElses = 0;
    std::int16_t MaxConditions = 0;
    std::int16_t MaxMotors = 0;
    std::int16_t MaxClockLines = 0;        // lines of the clock table

    constexpr bool operator==(const ModelLimitsRec&) const = default;
};

// The capacity row of each model, by ModelIndex.
inline constexpr std::array<ModelLimitsRec, 5> ModelCapacities = {{
    {99, 184, 120, 32, 32, 55, 144, 120, 70, 40, 40, 30, 88, 100},  // MAGNORA
    {40, 120, 40, 24, 16, 25, 72, 40, 40, 30, 30, 25, 56, 100},     // BRAVOLT
    {10, 16, 8, 2, 2, 5, 16, 8, 40, 30, 30, 25, 56, 100},           // BRAVOLT Educational
    {25, 96, 16, 18, 10, 20, 40, 16, 30, 20, 20, 20, 32, 50},       // QUILLA
    {25, 96, 16, 10, 10, 20, 40, 16, 30, 20, 20, 20, 32, 50},       // TERRAX
}};

}  // namespace zeb
