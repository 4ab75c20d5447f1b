#include "calendario/Dias.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>

#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kVariable = QStringLiteral("DIASLLENADO");
const QString kCrLf = QStringLiteral("\r\n");

bool& listo() {
  static bool l = false;
  return l;
}

QString nombreProducto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// The calendar's 10951 days are 47 runs of one statement of 233 rows: few
// round trips to a remote server, and a single statement prepared once.
constexpr int kDiasPorSentencia = 233;
static_assert(Dias::kFilas % kDiasPorSentencia == 0);

QString sentenciaInsertar() {
  QStringList filas;
  for (int i = 0; i < kDiasPorSentencia; ++i) filas << QStringLiteral("( ? )");
  return QStringLiteral("INSERT INTO ecDias ( Fecha ) VALUES ") + filas.join(QStringLiteral(", "));
}

enum class Escritura { Hecha, SinBorrar, SinInsertar };

// Deletes whatever is there and inserts every day, inside the caller's
// transaction; nothing is shown from here while it is open.
Escritura escribirCalendario(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM ecDias"), nullptr, {.avisarError = false}))
    return Escritura::SinBorrar;
  std::unique_ptr<clsSentenciaPreparada> insertar = db.Preparar(sentenciaInsertar(), false);
  if (!insertar || !insertar->Preparada()) return Escritura::SinInsertar;
  QDate dia = Dias::PrimerDia();
  QVariantList valores;
  valores.reserve(kDiasPorSentencia);
  for (int hechos = 0; hechos < Dias::kFilas; hechos += kDiasPorSentencia) {
    valores.clear();
    for (int i = 0; i < kDiasPorSentencia; ++i, dia = dia.addDays(1)) valores << dia;
    if (!insertar->Ejecutar(valores)) return Escritura::SinInsertar;
  }
  return db.Set_Variable(kVariable, 1, QString(), 1) ? Escritura::Hecha : Escritura::SinInsertar;
}

}  // namespace

void Dias::LlenarTablaDias(clsDB& db) {
  listo() = false;
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  if (db.Get_Variable(kVariable, tipo, texto, largo) && largo == 1) {
    listo() = true;
    return;
  }

  ServicioMensajes::MsgBox(
      QStringLiteral("A continuación se llevará a cabo un proceso de inicialización de la base de datos.") + kCrLf +
          kCrLf +
          QStringLiteral("Favor haga clic en el siguiente botón y espere al menos unos 10 segundos (según la "
                         "velocidad del servidor) antes de que aparezca la pantalla principal de ") +
          nombreProducto() + QStringLiteral("..."),
      vb::OKOnly | vb::Information, QStringLiteral("Inicialización de Base de Datos"));

  if (!db.vBeginTrans()) return;
  const Escritura escritura = escribirCalendario(db);
  if (escritura == Escritura::Hecha) {
    if (db.vCommitTrans()) {
      listo() = true;
      return;
    }
    // The failed commit has shown its own error.
    if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  } else {
    const QSqlError error = db.UltimoError();
    db.vRollBackTrans();
    // Shown only now that the transaction is over.
    if (error.isValid()) ServicioMensajes::MsgBox(error.text(), vb::OKOnly | vb::Critical, nombreProducto());
    // A table that cannot even be emptied is left as it was.
    if (escritura == Escritura::SinBorrar) return;
  }
  // Whatever an older interrupted run left is not a calendar either.
  db.EjecutarSQL(QStringLiteral("DELETE FROM ecDias"));
  db.Set_Variable(kVariable, 1, QString(), 0);
}

bool Dias::VerificarTablaDias() {
  if (listo()) return true;
  const QString producto = nombreProducto();
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo preparar la tabla calendario para su uso con esta aplicación") +
                               kCrLf + kCrLf + QStringLiteral("Reintente reiniciando ") + producto,
                           vb::OKOnly | vb::Critical, producto);
  return false;
}
