#pragma once
// Security for the numbering tests: the rights the test grants, the events
// it was asked to log (written through the database object given, so they
// commit or roll back with the caller's transaction) and the server clock.
#include <QDateTime>
#include <QString>
#include <mutex>
#include <set>
#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadGrabada : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString codigo;
    QString descripcion;
    qint32 registro;
    // Written inside the caller's open transaction.
    bool enTransaccion;
  };

  SeguridadGrabada() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadGrabada() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }

  std::set<qint32> concedidos;
  bool fallarEvento = false;
  QDateTime ahora = QDateTime(QDate(2026, 3, 14), QTime(10, 30));

  std::vector<Evento> eventos() {
    std::lock_guard<std::mutex> g(m_);
    return eventos_;
  }

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  bool RegistrarEvento(qint32 tipo, const QString& codigo, const QString& descripcion, qint32 registro, const QString&,
                       qint32, clsDB* db, const QString&) override {
    std::lock_guard<std::mutex> g(m_);
    if (fallarEvento) return false;
    eventos_.push_back({tipo, codigo, descripcion, registro, db && db->NivelTransaccion() > 0});
    return true;
  }

 private:
  std::mutex m_;
  std::vector<Evento> eventos_;
};
