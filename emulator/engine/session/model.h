// The terminal models that a session can be.
#pragma once

#include <array>
#include <cstdint>

enum class Model : std::uint8_t {
    // Codes start at 1 and run without gaps, because `model_traits` derives an index from them. A
    // new model needs the same place here and in `models`.
    Ibm3178 = 1,
    Ibm3278_2,
    Ibm3278_3,
    Ibm3278_4,
    Ibm3278_5,
    Ibm3179,
    Ibm3179G,
    Ibm3279_2,
    Ibm3279_3,
    Ibm3192G,
};

constexpr int default_rows = 24;
constexpr int default_columns = 80;

struct ModelTraits {
    Model model;
    const char* name;
    const char* terminal_type;  ///< What the host is told in the telnet negotiation.
    // Rows times columns must fit the `max_cells` of a session's arrays. The largest here, 27 by
    // 132, takes 3564 of 7680.
    int alternate_rows;
    int alternate_columns;
};

/// In the order of the model codes.
inline constexpr std::array<ModelTraits, 10> models{{
    {Model::Ibm3178, "3178", "IBM-3278-2", 24, 80},
    {Model::Ibm3278_2, "3278-2", "IBM-3278-2", 24, 80},
    {Model::Ibm3278_3, "3278-3", "IBM-3278-3", 32, 80},
    {Model::Ibm3278_4, "3278-4", "IBM-3278-4", 43, 80},
    {Model::Ibm3278_5, "3278-5", "IBM-3278-5", 27, 132},
    {Model::Ibm3179, "3179", "IBM-3279-3", 32, 80},
    {Model::Ibm3179G, "3179-G", "IBM-3279-3", 32, 80},
    {Model::Ibm3279_2, "3279-2", "IBM-3279-2", 24, 80},
    {Model::Ibm3279_3, "3279-3", "IBM-3279-3", 32, 80},
    {Model::Ibm3192G, "3192-G", "IBM-3279-3", 32, 80},
}};

constexpr const ModelTraits& model_traits(Model model)
{
    // `Ibm3278_5` has the code 5 and so finds `models[4]`. The argument must be one of the
    // enumerators.
    return models[static_cast<int>(model) - 1];
}

constexpr bool is_graphics_model(Model model)
{
    return model == Model::Ibm3179G || model == Model::Ibm3192G;
}
