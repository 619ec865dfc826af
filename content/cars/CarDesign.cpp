/*
 * Reads car designs from JSON, each on first use, and keeps them by skin type. Body and axles stay
 * separate meshes, and Assembled merges them into one.
 */
#include "content/cars/CarDesign.h"

#include "platform/model/ModelText.h"

namespace content {
namespace {

CarDesign Read(const DataNode& car)
{
    static const DataNode garage = DataNode::Load("cars/garage.json");
    car.AllowOnly({"colors", "body", "wheel", "axles"});
    ModelVocabulary vocabulary;
    vocabulary.AddParts(garage["parts"]);
    vocabulary.AddColors(garage["colors"]);
    vocabulary.AddColors(car["colors"]);

    CarDesign design{ReadModel(car["body"], vocabulary).Build()};
    const MeshPtr wheel = ReadModel(car["wheel"].Exists() ? car["wheel"] : garage["wheel"], vocabulary).Build();
    for (const DataNode& axle : car["axles"].Items()) {
        axle.AllowOnly({"x", "radius", "z"});
        const float radius = axle["radius"].As<float>();
        Model pair;
        // The wheel is modelled with a radius of 1, so scaling by the radius gives its true size.
        // With z at 1, mirroring puts its twin at -1.
        pair.Add(wheel).Scale(radius).At(0, 0, axle["z"].Or(1.0f)).Mirror(Axis::Z);
        design.axles.push_back({axle["x"].As<float>(), radius, pair.Build()});
    }
    return design;
}

} // namespace

const CarDesign& CarDesign::Of(rewards::CarSkinType type)
{
    static const DataNode cars = DataNode::Load("cars/cars.json");
    static std::map<rewards::CarSkinType, CarDesign> designs;
    if (!designs.contains(type))
        designs[type] = Read(cars[EnumName(type)]);
    return designs[type];
}

MeshPtr CarDesign::Assembled() const
{
    Model car;
    car.Add(body);
    for (const Axle& axle : axles)
        car.Add(axle.wheels).At(axle.x, axle.radius);
    return car.Build();
}

} // namespace content
