// A database made by the scripts an early version shipped (version 2, the
// first one the upgrades start from, kept as that version's db folder in
// tests/support/datos) brought up to the program's version on each engine:
// the rows it held stay, every table ends as a new database has it, and a
// second run finds nothing to do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

#include "ArchivoZip.h"
#include "ConexionDePrueba.h"
#include "EstadoDBCnxManager.h"
#include "IVentanaProgresoCreacion.h"
#include "MensajesGuionados.h"
#include "PruebaEsquemaMotor.h"
#include "RegistroServicios.h"
#include "RespaldoDePrueba.h"
#include "UltimaVersionEsquema.h"
#include "clsZelDBCnxManager.h"
#include "ui/frmProgresoCreacion.h"

namespace {

class ActualizacionDesdeVersionAntigua : public PruebaEsquemaMotor {
 protected:
  // The old scripts in antigua_; the folder, ending in '/'.
  QString guionesVersion2() {
    ArchivoZip zip;
    EXPECT_EQ(zip.ExtraerTodo(QStringLiteral(VELMORA_GUIONES_VERSION_2), antigua_.path()), ArchivoZip::kExito)
        << zip.DetalleError().toStdString();
    return antigua_.path() + u'/';
  }
};

TEST_P(ActualizacionDesdeVersionAntigua, LaBaseDeLaVersion2QuedaComoUnaNuevaConSusFilas) {
  const QString c = guionesVersion2();
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  ASSERT_EQ(creador_->LeerVersionDB(), 2);
  // What a shop of that version had written.
  sql("INSERT INTO Valores (idVariable, Tipo, ValorTexto) VALUES ('PRUEBA_ANTIGUA', 0, 'se queda')");
  const QStringList companias = filas("SELECT idCompania, Descripcion FROM Companias ORDER BY idCompania");
  ASSERT_FALSE(companias.isEmpty());

  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(texto("SELECT ValorTexto FROM Valores WHERE idVariable = 'PRUEBA_ANTIGUA'"), QStringLiteral("se queda"));
  EXPECT_EQ(filas("SELECT idCompania, Descripcion FROM Companias ORDER BY idCompania"), companias);
  QStringList actualizada = estructura();

  auto otra = ejecutor(UbicacionScripts::Carpeta());
  EXPECT_TRUE(otra->ActualizarBaseDeDatos());
  EXPECT_FALSE(otra->HuboComandoEjecutado) << "a current database runs nothing";
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  // Two things an upgrade leaves as the old scripts made them: SQLite keeps
  // a text column's declared width (it holds any length whatever the
  // width, and it cannot change a column's type), and the companies'
  // currency default, which the program never relies on (it writes every
  // company's currency).
  auto igualable = [this](QStringList l) {
    static const QRegularExpression ancho(QStringLiteral(R"(\b(n?varchar|n?char) \(\d+\))"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression moneda(QStringLiteral(R"(^(companias\|col\|idmoneda\|.*?\|.*?\|)'[A-Z]{3}')"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression monedaSQLite(QStringLiteral(R"(^(Companias col idMoneda\|[^|]*\|[^|]*\|)'[A-Z]{3}')"));
    for (QString& linea : l) {
      if (motor() == MotorPrueba::SQLite) linea.replace(ancho, QStringLiteral("\\1"));
      linea.replace(moneda, QStringLiteral("\\1'...'"));
      linea.replace(monedaSQLite, QStringLiteral("\\1'...'"));
    }
    return l;
  };
  const QStringList nueva = igualable(estructura());
  actualizada = igualable(actualizada);
  QStringList faltan, sobran;
  for (const QString& l : nueva)
    if (!actualizada.contains(l)) faltan << l;
  for (const QString& l : actualizada)
    if (!nueva.contains(l)) sobran << l;
  EXPECT_TRUE(faltan.isEmpty()) << "missing after the upgrade:\n" << faltan.join(u'\n').toStdString();
  EXPECT_TRUE(sobran.isEmpty()) << "left over after the upgrade:\n" << sobran.join(u'\n').toStdString();
}

// The plain kinds of cash taken out and put in by hand reach an upgraded
// database as a new one has them, each only where the shop had made no kind
// of its own in that direction: a shop that made its cash-out kind keeps it
// alone, and gets the plain cash-in.
TEST_P(ActualizacionDesdeVersionAntigua, LasSalidasYEntradasSencillasLlegan) {
  for (const bool propia : {false, true}) {
    SCOPED_TRACE(propia ? "with a cash-out kind of its own" : "with none");
    if (propia) {
      TearDown();
      PruebaConMotor::SetUp();
    }
    const QString c = guionesVersion2();
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    if (propia)
      sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema, Usuario) VALUES ('GASTOCAJA', "
          "'GASTOS DE CAJA', 0, 0, 1)");
    actualizar();
    if (HasFatalFailure()) return;
    const QStringList esperadas =
        propia ? QStringList{QStringLiteral("ENTRADA|ENTRADA DE EFECTIVO|1|1|1"),
                             QStringLiteral("GASTOCAJA|GASTOS DE CAJA|0|1|0")}
               : QStringList{QStringLiteral("ENTRADA|ENTRADA DE EFECTIVO|1|1|1"),
                             QStringLiteral("SALIDA|SALIDA DE EFECTIVO|0|1|1")};
    EXPECT_EQ(filas("SELECT idOperacionCaja, Descripcion, Entrada, Usuario, RequiereInfo FROM OperacionCaja WHERE "
                    "Sistema = 0 ORDER BY idOperacionCaja"),
              esperadas);
  }
}

// The start that finds a database of version 2 in the connection list:
// the progress window appears and names the database, says which version
// each step reaches and moves its bar, goes away at the end, and the
// person is told what was done.
TEST_P(ActualizacionDesdeVersionAntigua, LaVentanaDeAvanceMuestraLaActualizacionYSeDiceLoHecho) {
  const QString c = guionesVersion2();
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  creador_.reset();
  RespaldoDePrueba respaldo;
  MensajesGuionados mensajes;
  mensajes.responder(vb::OK);
  frmProgresoCreacion::Instalar();
  auto& estado = EstadoDBCnxManager::actual();
  estado.NombreProducto = QStringLiteral("Velmora");
  const auto anterior = estado.Conexiones.Lista;
  typeConexion vieja;
  vieja.Nombre = QStringLiteral("Tienda del centro");
  vieja.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  estado.Conexiones.Lista = {vieja};

  // What the window shows while the update runs (it paints between two
  // statements, and this timer reads it then).
  QStringList titulos, pasos;
  int maximoBarra = 0, valorBarra = 0;
  QObject contexto;
  QTimer mirar(&contexto);
  QObject::connect(&mirar, &QTimer::timeout, &contexto, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmProgresoCreacion*>(w); f && f->isVisible()) {
        if (!titulos.contains(f->lblTexto()->text())) titulos << f->lblTexto()->text();
        if (pasos.isEmpty() || pasos.back() != f->lblPaso()->text()) pasos << f->lblPaso()->text();
        maximoBarra = qMax(maximoBarra, f->pBar()->maximum());
        valorBarra = qMax(valorBarra, f->pBar()->value());
      }
  });
  mirar.start(0);
  clsZelDBCnxManager m;
  const bool bien = m.ActualizarDB();
  mirar.stop();
  estado.Conexiones.Lista = anterior;
  ASSERT_TRUE(bien) << (mensajes.preguntas().empty() ? std::string() : mensajes.ultima().texto.toStdString());

  EXPECT_EQ(titulos, QStringList{QStringLiteral("Actualizando la base de datos Tienda del centro a la versión de este "
                                                "programa. Espere, por favor: no apague el equipo.")});
  const QString ultima = QString::number(UltimaVersionEsquema());
  for (const QString& v : {QStringLiteral("3"), QStringLiteral("41"), ultima})
    EXPECT_TRUE(pasos.contains(QStringLiteral("Actualizando a la versión %1 de %2...").arg(v, ultima)))
        << v.toStdString() << "\n" << pasos.join(u'\n').toStdString();
  if (motor() == MotorPrueba::MariaDB)
    EXPECT_TRUE(pasos.contains(QStringLiteral("Guardando una copia de seguridad de la base de datos antes de actualizarla...")))
        << pasos.join(u'\n').toStdString();
  EXPECT_GT(maximoBarra, 1);
  EXPECT_GT(valorBarra, 1);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<frmProgresoCreacion*>(w) && w->isVisible()) << "the window went with the update";

  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const QString hecho = mensajes.ultima().texto;
  EXPECT_TRUE(hecho.contains(QStringLiteral("«Tienda del centro»: de la versión 2 a la %1.").arg(ultima)))
      << hecho.toStdString();
  EXPECT_EQ(hecho.contains(QStringLiteral("La copia de seguridad tomada antes está en ")),
            motor() == MotorPrueba::MariaDB)
      << hecho.toStdString();
  EXPECT_EQ(mensajes.ultima().estilo, vb::Information);
  EXPECT_EQ(texto("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'"), ultima);
}

VELMORA_EN_CADA_MOTOR(ActualizacionDesdeVersionAntigua);

}  // namespace
