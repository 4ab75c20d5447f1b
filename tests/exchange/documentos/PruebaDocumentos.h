#pragma once
// Document downloads applied on a fresh database of each engine: the
// answer processor of the point DEF/DEF with the handlers of the orders,
// sales and approved transfers registered, filling a goods-entry line
// collection read through the station's connection (on MariaDB under the
// daily login). Items A, P (size pattern) and S (serials) exist, the
// supplier EMP2 is kept locally, and the default rate is 16 %.
#include <QSqlQuery>

#include <memory>

#include "../respuestas/PruebaRespuestas.h"
#include "intercambio/DescargaDocumentosVWEB.h"
#include "intercambio/DescargarVentaServidor.h"
#include "intercambio/ProcesarTrasladosAprobados.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"

class PruebaDocumentos : public PruebaRespuestas {
 protected:
  PruebaDocumentos() : PruebaRespuestas(QStringLiteral("documentos")) {}

  void SetUp() override {
    PruebaRespuestas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_.alicuota = *Monto::leerInvariante(u"0.16");
    for (const char* i : {"A", "P", "S"}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, RequiereSeriales) VALUES "
                         "('%1', 'ARTICULO %1', 'DEF', 'DEF', %2)")
              .arg(QLatin1String(i))
              .arg(QLatin1String(i) == QLatin1String("S") ? 1 : 0));
    }
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('EMP2', 'LOCAL', 'J-LOCAL')");
    // Who is asked for the receiving warehouse, and with how many
    // transactions open on the processor's connection.
    DescargarVentaServidor::EstablecerPreguntaDeposito([this](clsDB& db, const QString& inventario) {
      ++preguntas_;
      nivelAlPreguntar_ = db.NivelTransaccion();
      inventarioPreguntado_ = inventario;
      return deposito_;
    });
  }
  void TearDown() override {
    DescargarVentaServidor::EstablecerPreguntaDeposito({});
    ProcesarTrasladosAprobados::EstablecerGenerar({});
    PruebaRespuestas::TearDown();
  }

  // A collection of the point's inventory reading the item master on the
  // station's connection.
  std::unique_ptr<clsRenglonESInventario> coleccion() {
    return std::make_unique<clsRenglonESInventario>(nullptr, std::make_shared<ConsultasMercanciaDB>(db_, inventario_),
                                                    inventario_);
  }

  struct Corrida {
    bool procesada = false;
    QString registro;
  };
  // Applies the answer of type `tipo` with `cuerpo` into `c` (none: no
  // collection), the request allowing windows unless told.
  Corrida correr(const QString& tipo, const QString& cuerpo, clsRenglonESInventario* c, bool ventanas = true) {
    auto p = procesador();
    DescargaDocumentosVWEB::Registrar(*p);
    p->Renglones = c;
    p->MostrarVentanas = ventanas;
    Respuesta r;
    r.tipo = tipo;
    r.cuerpo = cuerpo;
    EXPECT_TRUE(p->XML(r.xml()));
    p->Activar();
    EXPECT_EQ(db_.NivelTransaccion(), 0) << "no transaction is left open";
    return {p->ResultadoTransaccion, p->TextoProceso()};
  }

  static Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

  QString deposito_ = QStringLiteral("DEF");
  int preguntas_ = 0;
  int nivelAlPreguntar_ = -1;
  QString inventarioPreguntado_;
};
