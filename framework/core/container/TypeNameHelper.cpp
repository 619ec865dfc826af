#include "framework/core/container/TypeNameHelper.h"

#include "platform/core/TypeName.h"

#include <cctype>
#include <map>
#include <string_view>

namespace framework::core {
namespace {

constexpr std::string_view kAnonymousNamespace = "(anonymous namespace)::";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Keyword(const std::string& name)
{
    static const std::map<std::string, std::string> keywords = {
        {"unsigned char", "byte"},  {"signed char", "sbyte"}, {"unsigned short", "ushort"},   {"unsigned int", "uint"},
        {"unsigned long", "ulong"}, {"long long", "long"},    {"unsigned long long", "ulong"}};
    const auto found = keywords.find(name);
    return found == keywords.end() ? name : found->second;
}

/// Rewrites one qualified name, template arguments included, into its display form.
class DisplayNameWriter {
public:
    DisplayNameWriter(std::string_view qualifiedName, bool fullName) : rest_(qualifiedName), fullName_(fullName) {}

    std::string ReadType()
    {
        std::string display;
        while (true) {
            std::string segment = ReadName();
            // Namespaces are lower case throughout the project, so a capital marks an enclosing type.
            const bool isType = !segment.empty() && std::isupper(static_cast<unsigned char>(segment.front()));
            if (Take("<"))
                segment += ReadArguments();
            if (!Take("::"))
                return display + Keyword(segment) + ReadSuffix();
            if (fullName_)
                display += segment + (isType ? "+" : ".");
        }
    }

private:
    bool Take(std::string_view token)
    {
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string ReadName()
    {
        std::string name(rest_.substr(0, rest_.find_first_of("<>,:[")));
        rest_.remove_prefix(name.size());
        name.erase(name.find_last_not_of(' ') + 1);
        return name;
    }

    std::string ReadArguments()
    {
        std::string arguments = "<" + ReadType();
        while (Take(", "))
            arguments += ", " + ReadType();
        Take(">");
        return arguments + ">";
    }

    std::string ReadSuffix()
    {
        std::string suffix = ReadName();
        while (Take("[")) {
            ReadName();
            suffix += "[]";
        }
        return suffix;
    }

    std::string_view rest_;
    bool fullName_;
};

} // namespace

std::string TypeNameHelper::GetTypeDisplayName(const std::type_info& type, bool fullName)
{
    std::string name = GetQualifiedName(type);
    ReplaceAll(name, "std::string", "string");
    return DisplayNameWriter(name, fullName).ReadType();
}

std::string TypeNameHelper::GetQualifiedName(const std::type_info& type)
{
    std::string name = platform::FullTypeName(type);
    ReplaceAll(name, platform::FullTypeName(typeid(std::string)), "std::string");
    ReplaceAll(name, kAnonymousNamespace, "");
    return name;
}

} // namespace framework::core
