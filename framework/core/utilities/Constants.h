/*
 * Gathers the marker strings that texts may carry, as compile-time constants grouped by purpose.
 * They are plain character pointers, so == between two of them compares addresses; compare through
 * a string or string view instead.
 */
#pragma once

namespace framework::core {

/// The tags that localisable and coloured texts may contain.
struct Constants {
    // Texts must spell a tag exactly like this, percent signs included, to match it.
    struct LocalizationTags {
        static constexpr const char* LINE = "%tag_line%";
        static constexpr const char* COMMA = "%tag_comma%";
        static constexpr const char* USER = "%tag_user%";
        static constexpr const char* TARGET = "%tag_target%";
        static constexpr const char* TYPE = "%tag_type%";
        static constexpr const char* KEY = "%tag_key%";
        static constexpr const char* NUMBER = "%tag_number%";
        static constexpr const char* START_COLOR = "%tag_start_color%";
        static constexpr const char* END_COLOR = "%tag_end_color%";
    };

    /// "^C", then red, green, blue and alpha as two hex digits each.
    struct TextColorTags {
        static constexpr const char* GRAY = "^C666666FF";
        static constexpr const char* GREEN = "^C64B804FF";
        static constexpr const char* BLUE = "^C0EB0EAFF";
        static constexpr const char* YELLOW = "^CFFFF00FF";
        static constexpr const char* LIGHT_GRAY = "^CBBBBBBFF";
        // Red 43, green 9A, blue 04 and alpha AA: 170 of 255, or about two thirds opaque.
        static constexpr const char* LIGHT_GREEN = "^C439A04AA";
        // The colour of `GRAY` with alpha AA instead of FF.
        static constexpr const char* LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
        // The colour of `BLUE` with alpha AA instead of FF.
        static constexpr const char* LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
        static constexpr const char* PERKS_DESK_GRAY = "^C5778A6FF";
        static constexpr const char* WHITE = "^CFFFFFFFF";
    };
};

} // namespace framework::core
