#pragma once
// What the item card's tests stand in for: the rights a user holds (a
// supervisor "ANA" authorises) and the session's company, branch and
// inventory "DEF".
#include <QSet>
#include <QString>

#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"

class SeguridadFichaItems : public ServiciosSeguridad {
 public:
  explicit SeguridadFichaItems(QSet<qint32> p) : permitidos(std::move(p)) { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadFichaItems() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* por) override {
    if (por) *por = QStringLiteral("ANA");
    return permitidos.contains(permiso);
  }
  QSet<qint32> permitidos;
};

class CompaniaDEF : public ServiciosCompania {
 public:
  CompaniaDEF() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDEF() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};
