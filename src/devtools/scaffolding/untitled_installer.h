#pragma once

#include "engine/injection/installer.h"

// A sample of both kinds of binding: an interface to a class, and an object of the scene.
class UntitledInstaller : public engine::Installer {
public:
    class IStudent : public engine::Object {};
    class Student : public IStudent {};
    class Teacher {};

    engine::Ref<engine::Node> player;

    void InstallBindings(engine::Container& container) override {
        container.Bind<IStudent, Student>();
        container.BindInstance(*player);
    }
};

class MyObjectClass {
public:
    engine::Ref<UntitledInstaller::IStudent> someStudent;

    void Construct(UntitledInstaller::IStudent& student, engine::Node& /*player*/) { someStudent = student; }
};
