/*
 * Gives callers compile-time names for the text keys by which sounds are played.
 * `SoundsManager::Play` uses such a key to look up the SoundConfig, to find a limit on
 * simultaneous sounds and to report what was played. The text is therefore what counts, and the
 * C++ name beside it only lets the compiler check callers. A text without a record still compiles,
 * and Play answers it with an empty handle. The struct has no state and needs no instance.
 */
#pragma once

namespace game::shell {

/// The keys of the sound records in assets/sounds.
struct SoundsKeys {
    // Music and ambience
    static constexpr const char* music_gameplay_01 = "music_gameplay_01";
    // Nothing ties this to the track above, so a caller has to start it. A finish callback could
    // do so, but for a looping track that runs only after the track is stopped.
    static constexpr const char* music_gameplay_01_end = "music_gameplay_01_end";
    // Music takes a place in the total sound limit like any effect. When the limit is reached the
    // newest sound gives way, so a track started early tends to survive.
    static constexpr const char* music_action_01 = "music_action_01";
    static constexpr const char* music_final_dance = "music_final_dance";
    static constexpr const char* music_building = "music_building";
    // Playing this along with music_building takes two places in the total limit, as there is no
    // separate channel for ambience.
    static constexpr const char* ambience_building = "ambience_building";

    // Interface
    static constexpr const char* ClickTap = "ClickTap";
    // Like other keys, this starts nothing while the game is paused, so a click made during a
    // pause is silent.
    static constexpr const char* click_ui = "click_ui";
    static constexpr const char* win_final_popup = "win_final_popup";
    static constexpr const char* lose_final_popup = "lose_final_popup";
    // Two digits here but one in the mini group below: number 2 is "Star02" here and "Star_mini_2"
    // there, so one format cannot build both.
    static constexpr const char* Star01 = "Star01";
    static constexpr const char* Star02 = "Star02";
    static constexpr const char* Star03 = "Star03";
    static constexpr const char* Star_mini_1 = "Star_mini_1";
    static constexpr const char* Star_mini_2 = "Star_mini_2";
    static constexpr const char* Star_mini_3 = "Star_mini_3";

    // Rewards and the builder
    static constexpr const char* coins_collect = "coins_collect";
    static constexpr const char* coins_find = "coins_find";
    static constexpr const char* new_car_open = "new_car_open";
    // The endings match how fmt prints a bool, whereas a stream prints 0 or 1 by default.
    static constexpr const char* BuyItem_false = "BuyItem_false";
    static constexpr const char* BuyItem_true = "BuyItem_true";
    static constexpr const char* Chest_big_open = "Chest_big_open";
    // Keep the spelling as it stands, here and in keys such as buind_choose or Diging_loop. The
    // lookup uses the exact text, so a change made here alone would ask for a different record.
    static constexpr const char* Chest_smal_open = "Chest_smal_open";
    // These three differ by a word and not by a number, so a caller needs a mapping to choose one.
    static constexpr const char* item_common = "item_common";
    static constexpr const char* item_rare = "item_rare";
    static constexpr const char* item_epic = "item_epic";
    static constexpr const char* ShopEnter = "ShopEnter";
    static constexpr const char* skin_change = "skin_change";
    static constexpr const char* Wheel_start = "Wheel_start";
    static constexpr const char* Wheel_sector_win = "Wheel_sector_win";
    static constexpr const char* Wheel_win_flying_collect = "Wheel_win_flying_collect";
    static constexpr const char* buind_choose = "buind_choose";
    static constexpr const char* characters_joy = "characters_joy";

    // The level
    static constexpr const char* Diging_loop = "Diging_loop";
    // The ending does not make a sound repeat; the loop setting in its record does. When that is
    // set, the caller should keep the handle, because the sound ends only when stopped.
    static constexpr const char* fan_loop = "fan_loop";
    static constexpr const char* Car_drive = "Car_drive";
    // Keys are matched whole, so a limit set for Car_drive does not count this one.
    static constexpr const char* Car_drive_loop = "Car_drive_loop";
    static constexpr const char* Wall_destroy = "Wall_destroy";
    static constexpr const char* Bomb_explosion = "Bomb_explosion";
    // Stop only queues a sound until the next update, so this can briefly overlap an explosion
    // started in the same frame.
    static constexpr const char* Bomb_fuze_loop = "Bomb_fuze_loop";
    static constexpr const char* night_bat_flying = "night_bat_flying";
    static constexpr const char* spring_1 = "spring_1";
    static constexpr const char* spring_2 = "spring_2";
    // Limits count each key separately. With a limit of 1 on each of the four box keys, four boxes
    // can still be heard at once.
    static constexpr const char* destroy_box_L_1 = "destroy_box_L_1";
    static constexpr const char* destroy_box_L_2 = "destroy_box_L_2";
    static constexpr const char* destroy_box_M_1 = "destroy_box_M_1";
    static constexpr const char* destroy_box_M_2 = "destroy_box_M_2";
    static constexpr const char* destroy_wooden_plank_small_1 = "destroy_wooden_plank_small_1";
    static constexpr const char* destroy_wooden_plank_small_2 = "destroy_wooden_plank_small_2";
    // The variants run from 01 to 04, while break_organic goes on to 05, so a random pick needs
    // the bound of its own group.
    static constexpr const char* Objects_hit_01 = "Objects_hit_01";
    static constexpr const char* Objects_hit_02 = "Objects_hit_02";
    static constexpr const char* Objects_hit_03 = "Objects_hit_03";
    static constexpr const char* Objects_hit_04 = "Objects_hit_04";
    static constexpr const char* break_organic_01 = "break_organic_01";
    static constexpr const char* break_organic_02 = "break_organic_02";
    static constexpr const char* break_organic_03 = "break_organic_03";
    static constexpr const char* break_organic_04 = "break_organic_04";
    static constexpr const char* break_organic_05 = "break_organic_05";

    // Prisoners moving and fighting
    static constexpr const char* Character_Fan_jump = "Character_Fan_jump";
    static constexpr const char* Character_landing = "Character_landing";
    static constexpr const char* Character_ladder_loop = "Character_ladder_loop";
    // If its record does not loop, the manager releases the player once the sound has played out,
    // and no Stop is needed.
    static constexpr const char* Character_ladder_oneshot = "Character_ladder_oneshot";
    static constexpr const char* Character_death = "Character_death";
    static constexpr const char* Character_water_swiming_loop = "Character_water_swiming_loop";
    static constexpr const char* Character_water_splash = "Character_water_splash";
    // The number is padded to two digits: 9 must become "09", while 10 stays "10". Built without
    // padding, the first nine names would match no key here.
    static constexpr const char* Character_footsteps_01 = "Character_footsteps_01";
    static constexpr const char* Character_footsteps_02 = "Character_footsteps_02";
    static constexpr const char* Character_footsteps_03 = "Character_footsteps_03";
    static constexpr const char* Character_footsteps_04 = "Character_footsteps_04";
    static constexpr const char* Character_footsteps_05 = "Character_footsteps_05";
    static constexpr const char* Character_footsteps_06 = "Character_footsteps_06";
    static constexpr const char* Character_footsteps_07 = "Character_footsteps_07";
    static constexpr const char* Character_footsteps_08 = "Character_footsteps_08";
    static constexpr const char* Character_footsteps_09 = "Character_footsteps_09";
    static constexpr const char* Character_footsteps_10 = "Character_footsteps_10";
    // Six variants against ten footsteps, so an index drawn for one group may not exist in the
    // other.
    static constexpr const char* Character_punch_01 = "Character_punch_01";
    static constexpr const char* Character_punch_02 = "Character_punch_02";
    static constexpr const char* Character_punch_03 = "Character_punch_03";
    static constexpr const char* Character_punch_04 = "Character_punch_04";
    static constexpr const char* Character_punch_05 = "Character_punch_05";
    static constexpr const char* Character_punch_06 = "Character_punch_06";

    // Prisoners' voices
    static constexpr const char* Character_voice_find_new = "Character_voice_find_new";
    // Separate from Character_death, so playing both for one death uses two players and two places
    // in the total.
    static constexpr const char* Character_voice_death_01 = "Character_voice_death_01";
    static constexpr const char* Character_voice_death_02 = "Character_voice_death_02";
    static constexpr const char* Character_voice_death_03 = "Character_voice_death_03";
    static constexpr const char* Character_voice_death_04 = "Character_voice_death_04";
    static constexpr const char* Character_voice_death_05 = "Character_voice_death_05";
    // The smallest of the voice groups, with three variants.
    static constexpr const char* Character_voice_on_fan_01 = "Character_voice_on_fan_01";
    static constexpr const char* Character_voice_on_fan_02 = "Character_voice_on_fan_02";
    static constexpr const char* Character_voice_on_fan_03 = "Character_voice_on_fan_03";
    static constexpr const char* Character_voice_in_car_01 = "Character_voice_in_car_01";
    static constexpr const char* Character_voice_in_car_02 = "Character_voice_in_car_02";
    static constexpr const char* Character_voice_in_car_03 = "Character_voice_in_car_03";
    static constexpr const char* Character_voice_in_car_04 = "Character_voice_in_car_04";
    static constexpr const char* Character_voice_in_car_05 = "Character_voice_in_car_05";
    static constexpr const char* Character_voice_in_car_06 = "Character_voice_in_car_06";
    static constexpr const char* Character_voice_bomb_01 = "Character_voice_bomb_01";
    static constexpr const char* Character_voice_bomb_02 = "Character_voice_bomb_02";
    static constexpr const char* Character_voice_bomb_03 = "Character_voice_bomb_03";
    static constexpr const char* Character_voice_bomb_04 = "Character_voice_bomb_04";
    static constexpr const char* Character_voice_bomb_05 = "Character_voice_bomb_05";
    // An index that starts from 0 needs 1 added before padding: 0 gives "01" and 8 gives "09", the
    // last one.
    static constexpr const char* Character_voice_idle_01 = "Character_voice_idle_01";
    static constexpr const char* Character_voice_idle_02 = "Character_voice_idle_02";
    static constexpr const char* Character_voice_idle_03 = "Character_voice_idle_03";
    static constexpr const char* Character_voice_idle_04 = "Character_voice_idle_04";
    static constexpr const char* Character_voice_idle_05 = "Character_voice_idle_05";
    static constexpr const char* Character_voice_idle_06 = "Character_voice_idle_06";
    static constexpr const char* Character_voice_idle_07 = "Character_voice_idle_07";
    static constexpr const char* Character_voice_idle_08 = "Character_voice_idle_08";
    static constexpr const char* Character_voice_idle_09 = "Character_voice_idle_09";
    // A further variant needs a constant here, a record with the same text and, if its group is
    // limited, a limit of its own, since none is inherited from its neighbors.
    static constexpr const char* Character_voice_start_run_01 = "Character_voice_start_run_01";
    static constexpr const char* Character_voice_start_run_02 = "Character_voice_start_run_02";
    static constexpr const char* Character_voice_start_run_03 = "Character_voice_start_run_03";
    static constexpr const char* Character_voice_start_run_04 = "Character_voice_start_run_04";
    static constexpr const char* Character_voice_start_run_05 = "Character_voice_start_run_05";
};

} // namespace game::shell
