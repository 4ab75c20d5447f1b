/*
 * Reads and moves one CorrelativosIF row per serial and document kind. The writing methods call
 * AsegurarFila first, so their UPDATE has a row to hit, and ObtenerNumeroFiscal chains the steps:
 * make the row, read it, work out or ask for the number, store it.
 */
#include "fiscal/CorrelativosIF.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

// A new row starts at 0 with both asking flags off, so the first number worked out for it is 1.
bool CorrelativosIF::AsegurarFila(const QString& serial, qint32 tipo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE SerialIF = ? AND Tipo = ?"),
                        {serial, tipo}, {.avisarError = false}))
    return false;
  if (!rs.Eof()) return true;
  return db_.EjecutarSQLParam(QStringLiteral("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero, SolicitarSiempre, "
                                             "SolicitarProximo) VALUES (?, ?, 0, 0, 0)"),
                              nullptr, {serial, tipo}, {.avisarError = false});
}

bool CorrelativosIF::Numero(const QString& serial, qint32 tipo, qint32& numero, bool* preguntar) {
  numero = 0;
  if (preguntar) *preguntar = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Numero, SolicitarSiempre, SolicitarProximo FROM CorrelativosIF "
                                       "WHERE SerialIF = ? AND Tipo = ?"),
                        {serial, tipo}, {.avisarError = false}))
    return false;
  if (rs.Eof()) {
    // A missing row is a successful read: the result is true and -1 marks it.
    numero = -1;
    return true;
  }
  numero = rs.Entero(QStringLiteral("Numero"));
  if (preguntar)
    *preguntar = rs.Logico(QStringLiteral("SolicitarSiempre")) || rs.Logico(QStringLiteral("SolicitarProximo"));
  return true;
}

bool CorrelativosIF::Guardar(const QString& serial, qint32 tipo, qint32 numero) {
  // Without a serial there is no counter to move, which counts as success.
  if (serial.trimmed().isEmpty()) return true;
  if (!AsegurarFila(serial, tipo)) return false;
  return db_.EjecutarSQLParam(
      QStringLiteral("UPDATE CorrelativosIF SET Numero = ?, SolicitarProximo = 0 WHERE SerialIF = ? AND Tipo = ?"),
      nullptr, {numero, serial, tipo}, {.avisarError = false});
}

bool CorrelativosIF::MarcarSolicitarProximo(const QString& serial, qint32 tipo) {
  if (serial.trimmed().isEmpty()) return true;
  if (!AsegurarFila(serial, tipo)) return false;
  return db_.EjecutarSQLParam(
      QStringLiteral("UPDATE CorrelativosIF SET SolicitarProximo = 1 WHERE SerialIF = ? AND Tipo = ?"), nullptr,
      {serial, tipo}, {.avisarError = false});
}

qint32 CorrelativosIF::ObtenerNumeroFiscal(const QString& serial, qint32 tipo) {
  if (serial.trimmed().isEmpty() || !AsegurarFila(serial, tipo)) return -1;
  qint32 ultimo = 0;
  bool preguntar = false;
  if (!Numero(serial, tipo, ultimo, &preguntar)) return -1;
  // A stored 7 gives 8; a negative value counts as 0 and gives 1.
  qint32 numero = qMax(ultimo, 0) + 1;
  if (preguntar) {
    QString texto = QString::number(numero);
    if (!ServicioMensajes::actual().InputBox(
            QStringLiteral("Favor introduzca el NUMERO que aparece en el ticket fiscal generado"), QString(), texto))
      return -1;
    bool ok = false;
    // Blank or non-numeric text gives -1 and stores nothing; 0 is accepted.
    numero = texto.trimmed().toInt(&ok);
    if (!ok || numero < 0) return -1;
  }
  // Storing clears SolicitarProximo but not SolicitarSiempre, so a row with the latter asks again
  // every time.
  if (!Guardar(serial, tipo, numero)) return -1;
  return numero;
}
