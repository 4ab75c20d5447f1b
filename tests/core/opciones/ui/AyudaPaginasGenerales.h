#pragma once
// What the tests of the general options pages share: every store a page
// reads and writes, on one engine, and pages made through the factory.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <optional>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/PaginaOpciones.h"
#include "opciones/ui/PaginasOpcionesGenerales.h"

class PruebaPaginasGenerales : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dbo.Conexion(db());
    ejecutar(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL "
                            "DEFAULT 0, ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)"));
    ejecutar(QStringLiteral(
        "CREATE TABLE EstacionesDeTrabajo (idEstacion VARCHAR(38) NOT NULL PRIMARY KEY, Nombre VARCHAR(49) NULL, "
        "HV TINYINT NOT NULL DEFAULT 0, HE TINYINT NOT NULL DEFAULT 0, HS TINYINT NOT NULL DEFAULT 0, "
        "HT TINYINT NOT NULL DEFAULT 0, HA TINYINT NOT NULL DEFAULT 0, SoportaTouch TINYINT NOT NULL DEFAULT 0)"));
    ejecutar(QStringLiteral("CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY)"));
    ejecutar(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MascarasServicios (idMascara INT NOT NULL PRIMARY KEY, Descripcion VARCHAR(50) NULL)"));
    opciones = std::make_unique<clsOpcionManager>(zel);
    reabrirEstacion();
    RegistrarPaginasOpcionesGenerales();
    // A page's pick-one question is never shown here: unanswered unless a
    // test scripts it.
    DialogosInstalados::InstalarOpciones(nullptr);
  }

  void TearDown() override {
    estacion.reset();
    dbo.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // Public: the tables of cases call them on the fixture.
 public:
  // A fresh workstation object reads what the stores hold now.
  void reabrirEstacion() {
    estacion.reset();
    estacion = std::make_unique<clsEstacionDeTrabajo>(dbo, zel, QStringLiteral("CAJA-01"));
  }
  // What the window does after every page has saved.
  void guardarEstacionYReabrir() {
    ASSERT_TRUE(estacion->GuardarCaps());
    reabrirEstacion();
  }

  ContextoOpciones contexto(bool edicion = true) {
    ContextoOpciones c;
    c.zel = &zel;
    c.opciones = opciones.get();
    c.db = &dbo;
    c.estacion = estacion.get();
    c.permitirEdicion = edicion;
    return c;
  }

  template <class Pagina = PaginaOpciones>
  std::unique_ptr<Pagina> pagina(int numero) {
    std::unique_ptr<PaginaOpciones> p(FabricaPaginasOpciones::crear(numero, nullptr));
    EXPECT_NE(p, nullptr) << "page " << numero;
    auto* tipada = dynamic_cast<Pagina*>(p.get());
    EXPECT_NE(tipada, nullptr) << "page " << numero;
    if (tipada) p.release();
    return std::unique_ptr<Pagina>(tipada);
  }
  template <class Pagina>
  std::unique_ptr<Pagina> cargada(int numero, bool edicion = true) {
    auto p = pagina<Pagina>(numero);
    if (p) p->Cargar(contexto(edicion));
    return p;
  }

  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  void numero(const QString& id, qint32 valor) { ASSERT_TRUE(dbo.Set_Variable(id, 1, QString(), valor)); }
  void textoVariable(const QString& id, const QString& valor) { ASSERT_TRUE(dbo.Set_Variable(id, 0, valor, 0)); }
  std::optional<qint32> variable(const QString& id) {
    qint32 tipo = 0, largo = 0;
    QString texto;
    if (!dbo.Get_Variable(id, tipo, texto, largo)) return std::nullopt;
    return largo;
  }
  QString variableTexto(const QString& id) {
    qint32 tipo = 0, largo = 0;
    QString texto;
    dbo.Get_Variable(id, tipo, texto, largo);
    return texto;
  }
  void opcion(enumIndiceOpcionesSistema i, const QVariant& v) { ASSERT_TRUE(opciones->SetOpcionA(i, v, true)); }
  qint32 opcionNumero(enumIndiceOpcionesSistema i) { return opciones->NumeroOpcion(i, true); }
  QString opcionTexto(enumIndiceOpcionesSistema i) { return opciones->TextoOpcion(i, true); }
  void registro(const QString& seccion, const QString& nombre, qint32 v) {
    ASSERT_TRUE(zel.Registro_SetValor(seccion, nombre, v, eNumerico));
  }
  std::optional<qint32> leerRegistro(const QString& seccion, const QString& nombre) {
    QVariant v;
    if (!zel.Registro_GetValor(seccion, nombre, v, eNumerico, -12345) || v.toInt() == -12345) return std::nullopt;
    return v.toInt();
  }
  // Every row the pages may write, as text, to tell whether anything changed.
  QString volcado() {
    QString t;
    for (const QString& sql : {QStringLiteral("SELECT idVariable, Tipo, ValorTexto, ValorLargo FROM Valores ORDER BY idVariable"),
                               QStringLiteral("SELECT idEstacion, SoportaTouch FROM EstacionesDeTrabajo")}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(sql));
      while (q.next())
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
    }
    return t;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  std::unique_ptr<clsOpcionManager> opciones;
  clsDB dbo;
  std::unique_ptr<clsEstacionDeTrabajo> estacion;
};
