#include "taxes/ArchivoPortalRetencionesIVA.h"

#include <QSaveFile>
#include <QVector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "texto/Win1252.h"

namespace {

Monto montoDe(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return Monto();
  return Monto::desdeVariant(rs.Valor(campo)).value_or(Monto());
}

Monto absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

QString sinGuiones(QString t) { return t.remove(u'-').trimmed(); }

QString oCero(const clsRecordset& rs, const QString& campo) {
  return rs.EsNulo(campo) ? QStringLiteral("0") : rs.Texto(campo).trimmed();
}

struct Fila {
  qint32 idCompra = 0;
  bool conRetencion = false;
  Monto retenido, base, impuesto, exento, alicuota;
  QString rif, periodo, fecha, tipo, rifProveedor, documento, control, afectado, comprobante;
};

}  // namespace

QString ArchivoPortalRetencionesIVA::TipoDocumentoPortal(qint32 tipoDocumento) {
  return tipoDocumento == 6 ? QStringLiteral("03") : QStringLiteral("01");
}

QString ArchivoPortalRetencionesIVA::NombreArchivo(const QString& idCompania, const QuincenaRetencion& q) {
  QString codigo;
  for (const QChar c : idCompania.trimmed())
    if (!QStringLiteral("/\\:*?\"<>|").contains(c) && c.unicode() >= 0x20) codigo += c;
  // Nothing but dots would climb out of the folder.
  if (codigo.count(u'.') == codigo.size()) codigo.replace(u'.', u'_');
  return QStringLiteral("Retenciones_") + codigo + u'_' + q.Prefijo() + u'_' +
         QString::number(q.Mitad()).rightJustified(2, u'0') + QStringLiteral(".txt");
}

QString ArchivoPortalRetencionesIVA::FormatoMonto(const Monto& m, qint32 decimales) {
  const Monto r = m.redondear(std::clamp(decimales, 0, 4)).redondear(2);
  const qint64 centesimas = r.diezmilesimas() / 100;
  const qint64 a = centesimas < 0 ? -centesimas : centesimas;
  return (centesimas < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u'.' +
         QString::number(a % 100).rightJustified(2, u'0');
}

bool ArchivoPortalRetencionesIVA::Construir(clsDB& db, const QString& consulta, qint32 decimales, QByteArray& texto,
                                            Resultado& r) {
  texto.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, consulta, {.soloAvance = true, .avisarError = false})) return false;
  QVector<Fila> filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idCompra = rs.Entero(QStringLiteral("cpoCODIGOCOMPRA"));
    f.conRetencion = !rs.EsNulo(QStringLiteral("cpoMONTORETENCION"));
    f.exento = montoDe(rs, QStringLiteral("cpoEXENTO"));
    if (f.conRetencion) {
      f.retenido = montoDe(rs, QStringLiteral("cpoMONTORETENCION"));
      f.base = montoDe(rs, QStringLiteral("cpoBASEIMPONIBLE"));
      f.impuesto = montoDe(rs, QStringLiteral("cpoIMPUESTO"));
      f.alicuota = montoDe(rs, QStringLiteral("cpoALICUOTA"));
      f.rif = sinGuiones(rs.Texto(QStringLiteral("cpoCOMPANIARIF")));
      f.periodo = rs.FechaHora(QStringLiteral("cpoFECHACREACION")).toString(QStringLiteral("yyyyMM"));
      f.fecha = rs.FechaHora(QStringLiteral("cpoFECHA")).toString(QStringLiteral("yyyy-MM-dd"));
      f.tipo = TipoDocumentoPortal(rs.Entero(QStringLiteral("cpoTIPODOCUMENTO")));
      f.rifProveedor = sinGuiones(rs.Texto(QStringLiteral("cpoPROVEEDORRIF")));
      f.documento = rs.Texto(QStringLiteral("cpoNUMERODOCUMENTO")).trimmed();
      f.control = oCero(rs, QStringLiteral("cpoNUMEROCONTROL"));
      f.afectado = oCero(rs, QStringLiteral("cpoNUMEROFACTURAAFECTADA"));
      f.comprobante = rs.Texto(QStringLiteral("cpoCOMPROBANTENUMERO")).trimmed();
    }
    filas.push_back(std::move(f));
  }
  rs.Close();

  QString t;
  t.reserve(filas.size() * 160);
  const QChar tab(9);
  for (qsizetype i = 0; i < filas.size();) {
    // A purchase's exempt amount is the sum over all its rows, declared
    // once: on the first line written for it.
    qsizetype fin = i;
    Monto exento;
    while (fin < filas.size() && filas[fin].idCompra == filas[i].idCompra) exento += filas[fin++].exento;
    exento = absoluto(exento);
    for (; i < fin; ++i) {
      const Fila& f = filas[i];
      if (!f.conRetencion) continue;
      const Monto base = absoluto(f.base), impuesto = absoluto(f.impuesto);
      const QStringList campos{f.rif,
                               f.periodo,
                               f.fecha,
                               QStringLiteral("C"),
                               f.tipo,
                               f.rifProveedor,
                               f.documento,
                               f.control,
                               FormatoMonto(base + impuesto + exento, decimales),
                               FormatoMonto(base, decimales),
                               FormatoMonto(absoluto(f.retenido), decimales),
                               f.afectado,
                               f.comprobante,
                               FormatoMonto(exento, decimales),
                               FormatoMonto(f.alicuota, decimales),
                               QStringLiteral("0")};
      t += campos.join(tab);
      t += QStringLiteral("\r\n");
      r.totalRedondeado += f.retenido.redondear(std::clamp(decimales, 0, 4));
      r.totalGuardado += f.retenido;
      ++r.lineas;
      exento = Monto();
    }
  }
  texto = Win1252::aBytes(t);
  return true;
}

ArchivoPortalRetencionesIVA::Resultado ArchivoPortalRetencionesIVA::Generar(clsDB& db, const QString& consulta,
                                                                          qint32 decimales, const QString& ruta) {
  Resultado r;
  r.ruta = ruta;
  QByteArray texto;
  if (consulta.isEmpty() || !Construir(db, consulta, decimales, texto, r)) {
    r.error = QStringLiteral("No se pudieron leer las retenciones del período.");
    if (!consulta.isEmpty() && db.UltimoError().isValid()) r.error += QStringLiteral("\n") + db.UltimoError().text();
    return r;
  }
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto) != texto.size() || !archivo.commit()) {
    r.error = QStringLiteral("No se pudo escribir el archivo ") + ruta + QStringLiteral(": ") + archivo.errorString();
    return r;
  }
  r.escrito = true;
  return r;
}
