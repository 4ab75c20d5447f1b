#pragma once
// The card registry's look-up for the tests: notes what it was asked and
// answers with a fixed query, pattern and titles.
#include <QHash>
#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosRegistroFichas.h"

class RegistroDePrueba : public ServiciosRegistroFichas {
 public:
  RegistroDePrueba() { PrestarServicio<ServiciosRegistroFichas>(this); }
  ~RegistroDePrueba() override { RegistroServicios::Retirar<ServiciosRegistroFichas>(); }

  QHash<qint32, QString> titulos;
  QString sql = QStringLiteral("SELECT idBanco, idBanco FROM Bancos");
  QString patron = QStringLiteral("_!_");
  std::vector<BusquedaFicha> pedidas;

  QString TituloFicha(qint32 Ficha) override { return titulos.value(Ficha); }
  QString CadenaBusquedaFicha(BusquedaFicha& p) override {
    pedidas.push_back(p);
    p.patronColumnas = patron;
    return sql;
  }
};
