#pragma once
// What a player chooses and the game keeps for them between runs, in the
// user's own settings file.
class PlayerChoices {
public:
    bool soundOn() const;
    void setSoundOn(bool on);
};
