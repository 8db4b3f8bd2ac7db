/*
 * Builds the nodes that read and write object properties and read pipeline fields. Static nodes
 * hold an object and a property id fixed at bind time. Dynamic nodes evaluate an object expression
 * on each run and resolve the property by name through PropertyLookup, which caches the last
 * result per class. Field reads either use an index fixed at bind time or look the field up by a
 * name evaluated on each run. Errors from the host calls are reported at the node's position
 * through atPosition.
 */
#include "internal/nodes.h"

#include "common/text.h"
#include "internal/operators.h"

namespace kestrova::script::internal {

namespace {

class PropertyRead final : public Expr {
public:
    // Only the id is kept; the node's type is copied from the property. The object is held by
    // reference, so it must outlive the node.
    PropertyRead(Position pos, ScriptObject& object, const ScriptProperty& property)
        : Expr(pos, property.type), object_(object), id_(property.id)
    {
    }
    Value eval(Frame&) const override
    {
        return atPosition(pos, [&] { return object_.getProperty(id_); });
    }

private:
    ScriptObject& object_;
    int id_;
};

// The property of an object known only at run time (a variable, a parameter, a property's value): found by
// name on first use and again only when an object of another class comes by.
class PropertyLookup {
public:
    explicit PropertyLookup(std::string name) : name_(std::move(name)) {}

    std::pair<ScriptObject*, ScriptProperty> find(const Position& pos, const Value& value) const
    {
        // The checks run in order: the value must be an object, the object must not be nil, and
        // the class must have the property.
        if (!value.isObject())
            runtimeError(pos, "Object expected for '." + name_ + "'");
        ScriptObject* object = value.asObject();
        if (!object)
            runtimeError(pos, "Object reference is nil: cannot use '." + name_ + "'");
        const std::string_view className = object->className();
        // The cache is keyed by class name. Suppose an object of class A finds the property and
        // another A comes next: the second reuses the cached property, while an object of class B
        // triggers a new lookup. The members are mutable because the lookup runs from const eval.
        if (!cachedProperty_ || className != cachedClass_) {
            cachedProperty_ = object->findProperty(name_);
            // A failed lookup leaves cachedProperty_ empty, so the next evaluation searches again.
            if (!cachedProperty_)
                runtimeError(pos, "Undeclared identifier: '" + name_ + "'");
            cachedClass_ = className;
        }
        // The property is returned as a copy together with the object pointer.
        return {object, *cachedProperty_};
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    mutable std::string cachedClass_;
    mutable std::optional<ScriptProperty> cachedProperty_;
};

class DynamicPropertyRead final : public Expr {
public:
    DynamicPropertyRead(Position pos, ExprPtr object, std::string name)
        : Expr(pos, ScriptType::variant()), object_(std::move(object)), lookup_(std::move(name))
    {
    }
    Value eval(Frame& frame) const override
    {
        // Errors found during lookup are raised directly at this position; only getProperty is
        // wrapped by atPosition.
        const auto found = lookup_.find(pos, object_->eval(frame));
        return atPosition(pos, [&] { return found.first->getProperty(found.second.id); });
    }

private:
    ExprPtr object_;
    PropertyLookup lookup_;
};

class PropertyWrite final : public Stmt {
public:
    PropertyWrite(Position pos, ScriptObject& object, int property, ExprPtr value)
        : Stmt(pos), object_(object), id_(property), value_(std::move(value))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        const Value value = value_->eval(frame);
        atPosition(pos, [&] { object_.setProperty(id_, value); });
        return Flow::Normal;
    }

    ScriptObject& object_;
    int id_;
    ExprPtr value_;
};

class DynamicPropertyWrite final : public Stmt {
public:
    DynamicPropertyWrite(Position pos, ExprPtr object, std::string name, ExprPtr value)
        : Stmt(pos), object_(std::move(object)), lookup_(std::move(name)), value_(std::move(value))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        // The object is resolved and the read-only check is made before the value is evaluated. On
        // a read-only property, the value expression therefore never runs.
        const auto [object, property] = lookup_.find(pos, object_->eval(frame));
        if (property.readOnly)
            runtimeError(pos, "Cannot assign to a read-only property: '" + lookup_.name() + "'");
        // The property's type is known only at run time, so the conversion happens here rather
        // than at bind time.
        const Value value = convert(value_->eval(frame), property.type);
        atPosition(pos, [&, target = object, id = property.id] { target->setProperty(id, value); });
        return Flow::Normal;
    }

    ExprPtr object_;
    PropertyLookup lookup_;
    ExprPtr value_;
};

class FieldRead final : public Expr {
public:
    // The field index is fixed at bind time. The value's type is known only when it is read, so
    // the node is typed Variant.
    FieldRead(Position pos, ScriptPipeline& pipeline, int field)
        : Expr(pos, ScriptType::variant()), pipeline_(pipeline), field_(field)
    {
    }
    Value eval(Frame&) const override
    {
        return atPosition(pos, [&] { return pipeline_.fieldValue(field_); });
    }

private:
    ScriptPipeline& pipeline_;
    int field_;
};

class DynamicFieldRead final : public Expr {
public:
    DynamicFieldRead(Position pos, ScriptPipeline& pipeline, ExprPtr fieldName)
        : Expr(pos, ScriptType::variant()), pipeline_(pipeline), fieldName_(std::move(fieldName))
    {
    }
    Value eval(Frame& frame) const override
    {
        // The name is evaluated on every run and searched again each time, with no cache.
        const Value name = fieldName_->eval(frame);
        return atPosition(pos, [&] {
            // The name must evaluate to something asString can read. A name the pipeline does not
            // know is reported as a runtime error at this node.
            const std::optional<int> field = pipeline_.findField(name.asString());
            if (!field)
                runtimeError(pos, "Field not found: '" + name.asString() + "'");
            return pipeline_.fieldValue(*field);
        });
    }

private:
    ScriptPipeline& pipeline_;
    ExprPtr fieldName_;
};

} // namespace

ExprPtr makePropertyRead(Position pos, ScriptObject& object, const ScriptProperty& property)
{
    return std::make_unique<PropertyRead>(pos, object, property);
}

ExprPtr makeDynamicPropertyRead(Position pos, ExprPtr object, std::string name)
{
    return std::make_unique<DynamicPropertyRead>(pos, std::move(object), std::move(name));
}

StmtPtr makePropertyWrite(Position pos, ScriptObject& object, int property, ExprPtr value)
{
    return std::make_unique<PropertyWrite>(pos, object, property, std::move(value));
}

StmtPtr makeDynamicPropertyWrite(Position pos, ExprPtr object, std::string name, ExprPtr value)
{
    return std::make_unique<DynamicPropertyWrite>(pos, std::move(object), std::move(name), std::move(value));
}

ExprPtr makeFieldRead(Position pos, ScriptPipeline& pipeline, int field)
{
    return std::make_unique<FieldRead>(pos, pipeline, field);
}

ExprPtr makeDynamicFieldRead(Position pos, ScriptPipeline& pipeline, ExprPtr fieldName)
{
    return std::make_unique<DynamicFieldRead>(pos, pipeline, std::move(fieldName));
}

} // namespace kestrova::script::internal
