/*
 * Keeps the workstation's register, the last known state of each register and the openings already
 * announced, all under one mutex that each method holds while it touches them. Registers are
 * looked up trimmed and in upper case.
 */
#include "caja/CacheCaja.h"

CacheCaja& CacheCaja::Proceso() {
  static CacheCaja cache;
  return cache;
}

QString CacheCaja::CajaEstacion(const QString& idEstacion) const {
  std::lock_guard<std::mutex> l(m_);
  // A single pair is remembered, so asking for a second station misses and recording it replaces
  // the first.
  return estacion_ == idEstacion ? cajaEstacion_ : QString();
}

void CacheCaja::RecordarCajaEstacion(const QString& idEstacion, const QString& idCaja) {
  std::lock_guard<std::mutex> l(m_);
  estacion_ = idEstacion;
  cajaEstacion_ = idCaja;
}

std::optional<bool> CacheCaja::Estado(const QString& idCaja) const {
  std::lock_guard<std::mutex> l(m_);
  const auto it = estados_.find(clave(idCaja));
  if (it == estados_.end()) return std::nullopt;
  return it->second;
}

void CacheCaja::RecordarEstado(const QString& idCaja, bool abierta) {
  std::lock_guard<std::mutex> l(m_);
  estados_[clave(idCaja)] = abierta;
}

void CacheCaja::Olvidar(const QString& idCaja) {
  std::lock_guard<std::mutex> l(m_);
  if (idCaja.trimmed().isEmpty()) {
    estados_.clear();
    aperturasAvisadas_.clear();
    estacion_.clear();
    cajaEstacion_.clear();
    return;
  }
  estados_.erase(clave(idCaja));
}

bool CacheCaja::PrimeraVezApertura(const QString& idEstacion, const QString& idCaja, qint32 idApertura) {
  std::lock_guard<std::mutex> l(m_);
  // Asking is also marking: the insertion itself tells whether the opening was new.
  return aperturasAvisadas_.insert({idEstacion.trimmed().toUpper(), clave(idCaja), idApertura}).second;
}
