#pragma once

#include "core/utility/RaisedFlag.h"

namespace brannoch {

/// When a save may run: the lock of an operation of several steps, the lock of a copy of the saves, the mark of a
/// save or load under way, and the save that waits for the copy to end.
class SaveLocks {
public:
    /// A save or a load is under way from here until the returned mark goes, also when the work throws.
    [[nodiscard]] RaisedFlag Work() { return RaisedFlag(_busy); }
    bool Working() const { return _busy; }

    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }
    bool Locked() const { return _locked; }

    void LockTransfer() { _transferLocked = true; }
    void UnlockTransfer() { _transferLocked = false; }
    bool TransferLocked() const { return _transferLocked; }

    /// A save asked during a copy of the saves, written when the copy ends; the cloud upload follows it when any of
    /// the saves held wanted one.
    void Hold(bool wantsCloud)
    {
        _held = true;
        _heldWantsCloud = _heldWantsCloud || wantsCloud;
    }
    void ForgetHeld()
    {
        _held = false;
        _heldWantsCloud = false;
    }
    bool Held() const { return _held; }
    bool HeldWantsCloud() const { return _heldWantsCloud; }

private:
    bool _locked = false;
    bool _busy = false;
    bool _transferLocked = false;
    bool _held = false;
    bool _heldWantsCloud = false;
};

} // namespace brannoch
