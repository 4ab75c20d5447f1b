#include "calendario/Dias.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QVariantList>

#include <memory>

#include "datos/clsDB.h"
#include "datos/clsSentenciaPreparada.h"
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

// Deletes whatever is there and inserts every day, inside the caller's
// transaction; nothing is shown from here while it is open.
bool escribirCalendario(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM ecDias"), nullptr, -1, false)) return false;
  std::unique_ptr<clsSentenciaPreparada> insertar =
      db.Preparar(QStringLiteral("INSERT INTO ecDias ( Fecha ) VALUES ( ? )"), false);
  if (!insertar || !insertar->Preparada()) return false;
  const QDate primero = Dias::PrimerDia();
  for (int d = 0; d <= Dias::kUltimoDesplazamiento; ++d) {
    if (!insertar->Ejecutar(QVariantList{primero.addDays(d)})) return false;
  }
  return db.Set_Variable(kVariable, 1, QString(), 1);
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
          QStringLiteral("Favor haga click en el siguiente botón y espere al menos unos 10 segundos (según la "
                         "velocidad del servidor) antes de que aparezca la pantalla principal de ") +
          nombreProducto() + QStringLiteral("..."),
      vb::OKOnly | vb::Information, QStringLiteral("Inicialización de Base de Datos"));

  if (!db.vBeginTrans()) return;
  if (escribirCalendario(db)) {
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
