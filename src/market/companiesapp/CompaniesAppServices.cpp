/*
 * Holds the one connected services object as a plain pointer, null until Connect and never deleted
 * here.
 */
#include "market/companiesapp/CompaniesAppServices.h"

namespace brannoch {

namespace {
CompaniesAppServices* connected = nullptr;
}

CompaniesAppServices* CompaniesAppServices::Current()
{
    return connected;
}

void CompaniesAppServices::Connect(CompaniesAppServices* services)
{
    connected = services;
}

} // namespace brannoch
