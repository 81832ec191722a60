#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brannoch {

/// A line graph: a dot per point, straight lines between neighbours, labels under the dots. The developer tools
/// draw running averages of game ratings with it.
class GraphDrawer {
public:
    struct Settings {
        /// With 2 or more, neighbouring values are averaged in groups of this size.
        int divider = 1;
        /// Subtract the smallest point from every point (after the labels were made).
        bool removeMin = false;
        /// Label each dot with its point's value.
        bool pointsToStrings = false;
        float circleSize = 10;
        float textWidth = 60;
        float textHeight = 18;
        bool useCustomYRange = false;
        float customMinY = 0;
        float customMaxY = 100;
    };

    /// Positions are measured from the graph's bottom-left corner, upward.
    struct Dot {
        float x;
        float y;
        std::string label;
    };
    /// A line between two dots: its centre, its length and its direction in degrees counter-clockwise, 0 to 360.
    struct Connection {
        float x;
        float y;
        float length;
        float angle;
    };
    struct Drawing {
        std::vector<Dot> dots;
        std::vector<Connection> connections;
    };

    /// The points after averaging: groups of `divider` values become their mean, values beyond the last whole
    /// group are dropped, and a series shorter than one group becomes its own mean.
    static std::vector<float> Points(std::span<const float> values, int divider);

    /// The dots and lines of the graph in a `width` x `height` rectangle; nothing for no values or no size.
    static Drawing Draw(std::span<const float> values, std::span<const std::string> texts, const Settings& settings,
        float width, float height);
};

} // namespace brannoch
