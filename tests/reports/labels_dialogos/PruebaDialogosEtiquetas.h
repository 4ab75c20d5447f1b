#pragma once
// The label engine with its windows installed, over the program as the
// report library sees it: an option store of its own, the permissions the
// test grants, prices by item; on each engine's fresh database under a daily
// login of the program.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "PruebaServiciosDB.h"
#include "clsZelVuzazir.h"
#include "labels/clsEtiquetas.h"
#include "labels/ui/InstaladorEtiquetas.h"
#include "numeros/TasaImpuesto.h"
#include "opciones/clsOpcionManager.h"

// Prices by item (none for any other), the tax of class 0 at 12 %, the
// principal unit and lot the engine asks for when none is given.
class AplicacionDialogosEtiquetas : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  std::map<QString, Monto> precios;
  QStringList listasPedidas;

  bool UbicarPrecio(PeticionPrecio& p) override {
    listasPedidas << p.idLista;
    auto it = precios.find(p.idItem);
    if (it == precios.end()) {
      p.NoTienePrecioEnLista = true;
      return false;
    }
    p.Precio = it->second;
    p.Exento = false;
    return true;
  }
  bool ImpuestoActual(QString&, QString& siglas, TasaImpuesto& tasa, bool&, bool, qint32&, TasaImpuesto&,
                      QString&) override {
    siglas = QStringLiteral("I.V.A.");
    tasa = *TasaImpuesto::leerInvariante(QStringLiteral("0.12"));
    return true;
  }
  QString UnidadPrincipalItem(const QString&) override { return QStringLiteral("UND"); }
  QString SolicitarCapa(const QString&, const QString&, const QString&) override { return QStringLiteral("DEF"); }
};

// The option store of a test's own home folder, with the engine's options
// registered by the engine it makes.
class OpcionesDePrueba {
 public:
  EntornoTemporal entorno;
  clsZelVuzazir zel;
  clsOpcionManager opciones{zel};

  qint64 numero(const char* clave) {
    QString texto;
    QVariant valor;
    if (!opciones.GetOpcionModulo(QStringLiteral("ETIQUETAS"), QString::fromLatin1(clave), texto, valor)) return -99;
    return valor.toLongLong();
  }
  void poner(const char* clave, qint64 valor) {
    opciones.SetOpcionModulo(QStringLiteral("ETIQUETAS"), QString::fromLatin1(clave), valor, false);
  }
};

class PruebaDialogosEtiquetas : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("etqd"), conexion, error))
        << error.toStdString();
    programa = std::make_unique<clsDB>();
    programa->Conexion(conexion);
    app = std::make_unique<AplicacionDialogosEtiquetas>(programa.get());
    app->OpcionManager(&opciones->opciones);
    // The default list after another one, so that preferring it shows.
    ejecutar(QStringLiteral("DELETE FROM ListaDePrecios WHERE idLista = 'DEF'"));
    ejecutar(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('AAA', 'PRIMERA')"));
    ejecutar(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion, Orden, VigenteSiempre, PrecisionDec) "
                            "VALUES ('DEF', 'LISTA PREDETERMINADA', 1, 1, 4)"));
    ejecutar(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAY', 'MAYOR')"));
    etiquetas = std::make_unique<clsEtiquetas>(app.get(), carpeta.path());
    InstaladorEtiquetas::Instalar(*etiquetas);
  }
  void TearDown() override {
    etiquetas.reset();
    app.reset();
    programa.reset();
    conexion = QSqlDatabase();
    if (db().isOpen()) estacion.Cerrar(db());
    PruebaServiciosDB::TearDown();
  }

  std::unique_ptr<OpcionesDePrueba> opciones = std::make_unique<OpcionesDePrueba>();
  QTemporaryDir carpeta;
  EstacionDiaria estacion;
  QSqlDatabase conexion;
  std::unique_ptr<clsDB> programa;
  std::unique_ptr<AplicacionDialogosEtiquetas> app;
  std::unique_ptr<clsEtiquetas> etiquetas;
};
