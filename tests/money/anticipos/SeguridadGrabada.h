#pragma once
// Security as the register's tests need it: who authorises each right
// (the user itself for the rights it holds, else a supervisor when one
// is set and authorisation may be asked), and every event written, with
// whether it went through the caller's open transaction.
#include <QString>

#include <set>
#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "anticipos/IAutorizacionCaja.h"
#include "clsDB.h"

class SeguridadGrabada : public ServiciosSeguridad, public IAutorizacionCaja {
 public:
  struct Evento {
    qint32 tipo;
    QString codigo;
    QString descripcion;
    qint32 referencia;
    QString autorizadoPor;
    bool enTransaccion;
  };
  struct Pregunta {
    qint32 permiso;
    bool pedirAutorizacion;
    bool enTransaccion;
  };

  SeguridadGrabada(clsDB& db, QString usuario) : db_(db), usuario_(std::move(usuario)) {
    PrestarServicio<ServiciosSeguridad>(this);
  }
  ~SeguridadGrabada() override { PrestarServicio<ServiciosSeguridad>(nullptr); }

  bool Autorizar(qint32 permiso, bool pedirAutorizacion, QString* autorizadoPor) override {
    preguntas.push_back({permiso, pedirAutorizacion, db_.NivelTransaccion() > 0});
    QString quien;
    if (propios.count(permiso))
      quien = usuario_;
    else if (pedirAutorizacion)
      quien = supervisor;
    if (quien.isEmpty()) return false;
    if (autorizadoPor) *autorizadoPor = quien;
    return true;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 referencia,
                       const QString&, qint32, clsDB* db, const QString& autorizadoPor) override {
    if (fallarEvento) return false;
    eventos.push_back({tipo, nombreCorto, descripcion, referencia, autorizadoPor, db && db->NivelTransaccion() > 0});
    return true;
  }

  std::set<qint32> propios;
  QString supervisor;
  bool fallarEvento = false;
  std::vector<Pregunta> preguntas;
  std::vector<Evento> eventos;

 private:
  clsDB& db_;
  QString usuario_;
};
