#pragma once

namespace game::level {

class LevelBase;

/// How a level stood when it was destroyed.
class LevelInfo {
public:
    static constexpr int kMaxStars = 3;

    LevelInfo() = default;
    explicit LevelInfo(const LevelBase& level);

    /// One star for the first prisoner out, one for the second and one for all of them; a lone prisoner earns all
    /// three.
    static constexpr int StarsFor(int finished, int total)
    {
        return (finished >= 1) + (finished >= 2 || finished >= total) + (finished >= total);
    }

    int FinishedCharactersCount() const { return finishedCharactersCount_; }
    int TotalCharactersCount() const { return totalCharactersCount_; }
    int AchievedStarsCount() const { return achievedStarsCount_; }
    int CalculateStarsCount() const { return StarsFor(finishedCharactersCount_, totalCharactersCount_); }

private:
    int finishedCharactersCount_ = 0;
    int totalCharactersCount_ = 0;
    int achievedStarsCount_ = 0;
};

} // namespace game::level
