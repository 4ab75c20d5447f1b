#pragma once
// Security for the voucher tests: the rights the test grants, the events it
// was asked to log (with whether a transaction was open) and the server
// clock.
#include <QDateTime>
#include <QString>
#include <mutex>
#include <set>
#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadRetencionesIVA : public ServiciosSeguridad {
 public:
  struct Evento {
    QString codigo;
    bool enTransaccion;
  };

  SeguridadRetencionesIVA() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadRetencionesIVA() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }

  std::set<qint32> concedidos{26122, 26123};
  bool fallarEvento = false;
  QDateTime ahora = QDateTime(QDate(2024, 3, 20), QTime(10, 30));

  std::vector<Evento> eventos() {
    std::lock_guard<std::mutex> g(m_);
    return eventos_;
  }

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  bool RegistrarEvento(qint32, const QString& codigo, const QString&, qint32, const QString&, qint32, clsDB* db,
                       const QString&) override {
    std::lock_guard<std::mutex> g(m_);
    if (fallarEvento) return false;
    eventos_.push_back({codigo, db && db->NivelTransaccion() > 0});
    return true;
  }

 private:
  std::mutex m_;
  std::vector<Evento> eventos_;
};
