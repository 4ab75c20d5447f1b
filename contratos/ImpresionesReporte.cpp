#include "ImpresionesReporte.h"

#include <atomic>

namespace {
std::atomic<quint64> impresiones{0};
}  // namespace

void ImpresionesReporte::Anotar() { ++impresiones; }

quint64 ImpresionesReporte::Cuenta() { return impresiones.load(); }
