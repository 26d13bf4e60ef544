// The typed console values' former namespace, kept so that code written
// against it still builds: valueio::vin() is ldesolve::valueio::vin().
#ifndef LDESOLVE_VALUEIO_COMPAT_H
#define LDESOLVE_VALUEIO_COMPAT_H

namespace ldesolve::valueio {}

namespace valueio = ::ldesolve::valueio;

#endif  // LDESOLVE_VALUEIO_COMPAT_H
