// A level's progress. It lives in the save alone, so no change can be left unsaved.
#pragma once

#include "level_engine/level_host.h"
#include "level_engine/rules.h"
#include "platform/storage/save_value.h"

namespace level_engine {

class LevelState {
public:
    explicit LevelState(LevelHost& host) : host_(host) {}

    int operator[](Variable variable) const { return save()[variable.name].toInt(); }
    void set(Variable variable, int value) const { save().set(variable.name, value); }
    /// Never takes progress back.
    void raise(Variable variable, int value) const {
        if ((*this)[variable] < value)
            set(variable, value);
    }

    /// False until a scene has been entered.
    bool hasProgress() const { return save().has("saved"); }
    /// The label of the scene, cut scene or puzzle that was entered last.
    std::string labelname() const { return save()["labelname"].toText(); }
    void resumeAt(std::string_view label) const {
        save().set("labelname", label);
        save().set("saved", "saved");
    }

    platform::SaveValue save() const { return host_.levelSave(); }

private:
    LevelHost& host_;
};

} // namespace level_engine
