// A way for a lower floor to call a higher one. The interface's own bodies do nothing; they stand in until
// the application binds an implementer.
#pragma once

template <class Interface>
class Port {
public:
    virtual ~Port() { unbind(); }

    static Interface& get() {
        static auto* standIn = new Interface;  // never freed: it may be called while the process exits
        return bound_ ? static_cast<Interface&>(*bound_) : *standIn;
    }

    // The implementer is not owned. It stays bound until it is destroyed or another is bound.
    static void bind(Interface& implementer) { bound_ = &implementer; }

private:
    void unbind() {
        if (bound_ == this) bound_ = nullptr;
    }

    static inline Port* bound_ = nullptr;
};
