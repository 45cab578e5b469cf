#include "LuaCppBridge.h"

#include <rttr/type>

#include "SdkHelper.h"

void LuaCppBridge::callStaticMethod(std::string className, std::string methodName, std::string argument)
{
    const rttr::type type = rttr::type::get_by_name(className);
    const rttr::method method = type.get_method(methodName);
    // The type object stands as the instance: a member method refuses it, so only static ones run.
    method.invoke(type, argument);
}

SdkHelper* LuaCppBridge::getSdkHelper() { return SdkHelper::getInstance(); }
