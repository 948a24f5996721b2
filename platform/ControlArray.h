#pragma once
// Controls of one kind told apart by an index. Element 0 is the template:
// load(i) makes a hidden copy of it under index i, unload(i) takes one away.
// Asking for an element that does not exist is a run-time error.
#include "Control.h"
#include "core/RuntimeError.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class ControlArray {
public:
    explicit ControlArray(const Container &parent)
        : m_parent(parent)
    {
    }

    T &operator[](Integer index) const
    {
        const auto found = m_elements.find(index);
        if (found == m_elements.end())
            throw RuntimeError(RuntimeError::ControlArrayElementMissing,
                               QStringLiteral("index %1").arg(index));
        return *found->second;
    }

    bool exists(Integer index) const { return m_elements.count(index) != 0; }
    std::size_t count() const { return m_elements.size(); }

    std::vector<Integer> indexes() const
    {
        std::vector<Integer> result;
        for (const auto &element : m_elements)
            result.push_back(element.first);
        return result;
    }

    // How each element's events reach the form's handlers, with the index.
    void setWiring(std::function<void(T &element, Integer index)> wire)
    {
        m_wire = std::move(wire);
        for (auto &element : m_elements)
            m_wire(*element.second, element.first);
    }

    // An element placed by the window's design.
    T &addDesigned(Integer index)
    {
        if (exists(index))
            throw RuntimeError(RuntimeError::ObjectAlreadyLoaded);
        auto &element = m_elements[index];
        element = std::make_unique<T>(m_parent);
        if (m_wire)
            m_wire(*element, index);
        return *element;
    }

    void load(Integer index)
    {
        if (exists(index))
            throw RuntimeError(RuntimeError::ObjectAlreadyLoaded, QStringLiteral("index %1").arg(index));
        const T &templateElement = (*this)[0];
        auto element = std::make_unique<T>(m_parent);
        element->copyDesignOf(templateElement);
        if (m_wire)
            m_wire(*element, index);
        m_elements[index] = std::move(element);
    }

    void unload(Integer index)
    {
        if (!exists(index))
            throw RuntimeError(RuntimeError::ControlArrayElementMissing, QStringLiteral("index %1").arg(index));
        if (index == 0)
            throw RuntimeError(RuntimeError::CannotUnload);
        // Take it out first: its widget may be the one whose event is
        // being handled, and it goes once that event is done.
        std::unique_ptr<T> element = std::move(m_elements[index]);
        m_elements.erase(index);
    }

private:
    const Container &m_parent;
    std::map<Integer, std::unique_ptr<T>> m_elements;
    std::function<void(T &, Integer)> m_wire;
};

} // namespace platform
