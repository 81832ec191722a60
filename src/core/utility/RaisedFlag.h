#pragma once

namespace brannoch {

/// Raises a flag for as long as it lives, and lowers it again also when the work under it throws.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag)
        : _flag(flag)
    {
        _flag = true;
    }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};

} // namespace brannoch
