#include "cuentas/RegistroNotasCuenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "documentos/SolicitudDocumentoVenta.h"

RegistroNotasCuenta::RegistroNotasCuenta(clsDB& db, PedirNotaPie pedirNotaPie)
    : db_(db), pedirNotaPie_(std::move(pedirNotaPie)) {}

bool RegistroNotasCuenta::Registrar(qint32 idDocumento, qint32 tipo, QString& motivo) {
  motivo.clear();
  if (tipo < SolicitudDocumentoVenta::NotaDebito || tipo > SolicitudDocumentoVenta::NotaCreditoCuenta) {
    motivo = QStringLiteral("El tipo de documento %1 no es una nota de débito o crédito.").arg(tipo);
    return false;
  }
  // What is issued already: exactly one document of the kind prints again,
  // with its footer; none (or more than one) makes a new one.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT PieDocumento FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                        {idDocumento, tipo}, {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer los documentos de la nota: ") + db_.UltimoError().text();
    return false;
  }
  qint32 encontrados = 0;
  QString pie;
  for (; !rs.Eof(); rs.MoveNext()) {
    ++encontrados;
    pie = rs.Texto(QStringLiteral("PieDocumento"));
  }
  rs.Close();
  if (encontrados != 1) {
    pie.clear();
    if (!RegistroDocumentosVenta::ConfirmarEmision(tipo)) return false;
  }
  if (pedirNotaPie_)
    if (const std::optional<QString> nuevo = pedirNotaPie_(pie)) pie = *nuevo;

  RegistroDocumentosVenta documentos(db_);
  SolicitudDocumentoVenta s;
  s.idVenta = idDocumento;
  s.Tipo = tipo;
  s.Reimprimir = true;
  s.PieDocumento = pie;
  // The series' own questions (a number typed by hand) come before the
  // transaction too; a cancelled one registers nothing and says nothing.
  if (!documentos.Preparar(s, motivo)) return false;
  DocumentoVentaRegistrado registrado;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    motivo.clear();
    return documentos.Registrar(s, registrado, motivo);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo registrar el documento de la nota.");
  documentos.AnotarFallo(idDocumento, motivo);
  return false;
}
