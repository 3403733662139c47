// The component searches of Object.h.
#pragma once

namespace rt {

template <class T, class Visit>
bool Object::VisitOwn(Visit& visit) const {
    for (const auto& component : components_) {
        T* match = dynamic_cast<T*>(component.get());
        if (match && visit(*match)) return true;
    }
    return false;
}

template <class T, class Visit>
bool Object::VisitSubtree(Inactive inactive, Visit& visit) const {
    if (VisitOwn<T>(visit)) return true;
    for (const auto& child : children_) {
        if (!child->activeSelf_ && inactive == Inactive::kSkip) continue;
        if (child->VisitSubtree<T>(inactive, visit)) return true;
    }
    return false;
}

namespace detail {

template <class T>
struct FirstMatch {
    Ref<T> found;
    bool operator()(T& match) {
        found = match;
        return true;
    }
};

template <class T>
struct AllMatches {
    std::vector<Ref<T>> found;
    bool operator()(T& match) {
        found.emplace_back(match);
        return false;
    }
};

}  // namespace detail

template <class T>
Ref<T> Object::GetComponent() const {
    detail::FirstMatch<T> search;
    VisitOwn<T>(search);
    return search.found;
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
    detail::AllMatches<T> search;
    VisitOwn<T>(search);
    return std::move(search.found);
}

template <class T>
Ref<T> Object::GetComponentInParent() const {
    detail::FirstMatch<T> search;
    const Object* object = this;
    while (object && !object->VisitOwn<T>(search)) object = object->parent_;
    return search.found;
}

template <class T>
Ref<T> Object::GetComponentInChildren(Inactive inactive) const {
    detail::FirstMatch<T> search;
    VisitSubtree<T>(inactive, search);
    return search.found;
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Inactive inactive) const {
    detail::AllMatches<T> search;
    VisitSubtree<T>(inactive, search);
    return std::move(search.found);
}

template <class T>
Ref<T> Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace rt
