/*
 * Answers the hub's calls from values a test sets beforehand (concedidos, supervisor, responde)
 * and keeps what it was asked, so the test can check both the outcome and the arguments. The code
 * under test reaches the two objects through the lent ServiciosSeguridad and ServiciosPerifericos
 * interfaces, so they must exist before the call. Nothing is reset between calls; a test that
 * loops over cases clears the records itself.
 */
#pragma once
// Recording stand-ins for the hub's neighbours: security (the rights it
// grants, who authorises, the events written) and the drawer. Each installs
// itself for its lifetime.
#include <QSet>
#include <QString>

#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"

class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString codigo;
    QString descripcion;
    QString autorizadoPor;
    bool conBase;
  };
  SeguridadDePrueba() { PrestarServicio<ServiciosSeguridad>(this); }
  // Lends nullptr, not the service lent before, so the lifetimes of two of these must not overlap.
  ~SeguridadDePrueba() override { PrestarServicio<ServiciosSeguridad>(nullptr); }

  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString&, bool permitirAutorizacion,
                        bool mostrarNegado, QString* autorizadoPor) override {
    // Recorded before the decision, so refused requests are seen too.
    preguntados.push_back({permiso, permitirAutorizacion, mostrarNegado});
    // An own right wins over the supervisor: with both set, autorizadoPor gets usuario.
    if (concedidos.contains(permiso)) {
      if (autorizadoPor) *autorizadoPor = usuario;
      return true;
    }
    if (permitirAutorizacion && !supervisor.isEmpty()) {
      if (autorizadoPor) *autorizadoPor = supervisor;
      return true;
    }
    return false;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32, const QString&,
                       qint32, clsDB* db, const QString& autorizadoPor) override {
    // The connection itself is not kept, only whether one was given.
    eventos.push_back({tipo, nombreCorto, descripcion, autorizadoPor, db != nullptr});
    return true;
  }
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }

  struct Pregunta {
    qint32 permiso;
    bool permitirAutorizacion;
    bool mostrarNegado;
  };
  QSet<qint32> concedidos;
  QString supervisor;  // authorises any right asked with authorisation
  std::vector<Pregunta> preguntados;
  std::vector<Evento> eventos;
};

class GavetaDePrueba : public ServiciosPerifericos {
 public:
  GavetaDePrueba() { PrestarServicio<ServiciosPerifericos>(this); }
  ~GavetaDePrueba() override { PrestarServicio<ServiciosPerifericos>(nullptr); }
  bool AbrirGaveta(bool avisarError, bool aperturaManual) override {
    ++aperturas;
    ultimaAvisar = avisarError;
    ultimaManual = aperturaManual;
    return responde;
  }
  int aperturas = 0;
  bool ultimaAvisar = false;
  bool ultimaManual = false;
  bool responde = true;
};
