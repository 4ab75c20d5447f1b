/*
 * Finds the item behind a typed or scanned code. ResolverCodigoItem tries, in this order, a layer
 * label, an item's own code, a barcode, the alternate forms of the code and a serial, and stops at
 * the first step that settles it. The steps share in-out parameters: one that finds nothing leaves
 * the code as it was, so the next can try it again. The label check, the length and the alternate
 * forms can be supplied through the Establecer methods, whose functions are kept for the whole
 * process; each has a fallback when none is installed.
 */
#include "codigos/ResolucionCodigoItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/DigitoControl.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ServiciosCompania.h"

namespace {

ResolucionCodigoItem::VerificadorEtiqueta& verificador() {
  static ResolucionCodigoItem::VerificadorEtiqueta v;
  return v;
}

ResolucionCodigoItem::LongitudItem& longitudItem() {
  static ResolucionCodigoItem::LongitudItem l;
  return l;
}

bool esEtiqueta(const QString& texto) {
  if (verificador()) return verificador()(texto);
  return DigitoControl::ValidarCaracterControl(texto, 16);
}

ResolucionCodigoItem::FormasAlternas& formasAlternas() {
  static ResolucionCodigoItem::FormasAlternas f;
  return f;
}

// The result can still be null when the application has no database, so each caller tests it.
clsDB* base(clsDB* db) { return db ? db : Core::BaseDatosAplicacion(); }

}  // namespace

QString ResolucionCodigoItem::InventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

void ResolucionCodigoItem::EstablecerVerificadorEtiqueta(VerificadorEtiqueta v) { verificador() = std::move(v); }

void ResolucionCodigoItem::EstablecerLongitudCodigoItem(LongitudItem l) { longitudItem() = std::move(l); }

void ResolucionCodigoItem::EstablecerFormasAlternas(FormasAlternas f) { formasAlternas() = std::move(f); }

// The answer is one of two lengths, and anything but the long one counts as short. An installed
// function takes the place of the variable, which otherwise may hold the length as a number or as
// text.
qint32 ResolucionCodigoItem::ObtenerLongitudCodigoItem(clsDB* db) {
  clsDB* d = base(db);
  if (!d) return kLongitudItemCorta;
  if (longitudItem()) return longitudItem()(*d) == kLongitudItemLarga ? kLongitudItemLarga : kLongitudItemCorta;
  qint32 tipo = 0, largo = 0;
  QString texto;
  if (!d->Get_Variable(QStringLiteral("LONGITEM"), tipo, texto, largo)) return kLongitudItemCorta;
  const bool larga = largo == kLongitudItemLarga || texto.trimmed() == QString::number(kLongitudItemLarga);
  return larga ? kLongitudItemLarga : kLongitudItemCorta;
}

// The label check comes first, so a code that fails it costs no query here. Codigo, Unidad and
// Capa change only on a hit; hidden items do not match.
bool ResolucionCodigoItem::BuscarItemPorEtiquetaCapa(QString& Codigo, QString& Unidad, QString& Capa,
                                                     const QString& Inv, clsDB* db) {
  clsDB* d = base(db);
  if (!d || !esEtiqueta(Codigo)) return false;
  const clsSQLSyntaxEngine& s = d->Sintaxis();
  const QString inv = Inv.isEmpty() ? InventarioActual() : Inv;
  const QString sql = QStringLiteral("SELECT IU.idItem, IU.idUnidad, IU.ItemCapaCodigo FROM ItemsUnidadesInvCapas IU "
                                     "INNER JOIN Items I ON (IU.idItem = I.idItem AND I.Oculto = ") +
                      s.sFalse() + QStringLiteral(") WHERE IU.Inv = ? AND IU.CapaBarcode = ?");
  clsRecordset rs;
  if (!d->SentenciaReutilizable(sql).Abrir(rs, {s.ValorStrg(inv), s.ValorStrg(Codigo)}) || rs.Eof()) return false;
  Codigo = rs.Texto(QStringLiteral("idItem"));
  Unidad = rs.Texto(QStringLiteral("idUnidad"));
  Capa = rs.Texto(QStringLiteral("ItemCapaCodigo"));
  return true;
}

// Two answers in one call: the result says whether the code is a visible item's own code,
// Permitido whether it may be used. Not found gives false and false, an item that demands its
// label true and false, a usable one true and true. Without a matching department the join finds
// nothing.
bool ResolucionCodigoItem::VerificarItemEtiquetaCapa(QString& Codigo, bool VerificarEtiquetaCapa, bool& Permitido,
                                                     clsDB* db) {
  Permitido = false;
  clsDB* d = base(db);
  if (!d) return false;
  const clsSQLSyntaxEngine& s = d->Sintaxis();
  const QString sql = QStringLiteral("SELECT I.idItem, D.AplicaCapas, D.AplicaCapasObligarEtiqueta FROM Items I "
                                     "INNER JOIN Departamentos D ON I.idDepartamento = D.idDepartamento "
                                     "WHERE I.Oculto = ") +
                      s.sFalse() + QStringLiteral(" AND I.idItem = ?");
  clsRecordset rs;
  if (!d->SentenciaReutilizable(sql).Abrir(rs, {s.ValorStrg(Codigo)}) || rs.Eof()) return false;
  Codigo = rs.Texto(QStringLiteral("idItem"));
  const bool obligaEtiqueta =
      rs.Logico(QStringLiteral("AplicaCapas")) && rs.Logico(QStringLiteral("AplicaCapasObligarEtiqueta"));
  if (VerificarEtiquetaCapa && obligaEtiqueta) {
    ServicioMensajes::MsgBox(QStringLiteral("Para procesar este artículo ") + Codigo +
                                 QStringLiteral(" debe escanear su correspondiente código de barras generado por ") +
                                 TextosFichas::producto(),
                             vb::Exclamation, QStringLiteral("Se requiere escanear etiqueta"));
    // True although not permitted: the caller then ends the search instead of trying the code as a
    // barcode or a serial.
    return true;
  }
  Permitido = true;
  return true;
}

// Serial comes in as the serial and goes out as the item's code; SerialOut returns the serial. On
// an early return Encontrado is false, Serial unchanged and SerialOut empty.
void ResolucionCodigoItem::BuscarItemPorSerial(const QString& Inv, QString& Serial, QObject* FormOrigen,
                                               QString& SerialOut, bool BuscarSerialCompuesto, bool& Encontrado,
                                               clsDB* db) {
  Encontrado = false;
  SerialOut.clear();
  clsDB* d = base(db);
  if (!d) return;
  // Serials belong to the stock movements: until they are installed no code
  // is a serial, and a new code goes straight on to the question to add it.
  const QStringList instaladas = d->Conexion().tables();
  for (const char* tabla : {"MovimientoInventario_A", "MovimientoInventario_Seriales_A", "InfoSeriales"})
    if (!instaladas.contains(QLatin1String(tabla), Qt::CaseInsensitive)) return;
  const clsSQLSyntaxEngine& s = d->Sintaxis();
  const QString inv = Inv.isEmpty() ? InventarioActual() : Inv;

  // The items that carry it, looked up first: the search window opens only
  // when there is a choice to make. The window takes its query as text, so
  // the same query is written once with "?" and once with escaped values.
  const auto portadoresSql = [&](const QString& inventario, const QString& serial) {
    // DISTINCT counts an item once however many movements carry the serial: three movements of one
    // item leave nothing to choose, and the window stays closed. The text may match the serial
    // itself, its Hex or its Alterno01.
    return QStringLiteral("SELECT DISTINCT MI.idItem FROM MovimientoInventario_A MI "
                          "INNER JOIN MovimientoInventario_Seriales_A MISE ON "
                          "(MI.idMovimientoInventario = MISE.idMovimientoInventario AND MI.Inv = ") +
           inventario + QStringLiteral(" AND MI.Valido = ") + s.sTrue() +
           QStringLiteral(") LEFT JOIN InfoSeriales ISE ON (ISE.Serial = MISE.Serial AND ISE.NumeroAlternos>0) "
                          "WHERE ( MISE.Serial = ") +
           serial + QStringLiteral(" OR MISE.Hex = ") + serial + QStringLiteral(" OR ISE.Alterno01 = ") + serial +
           QStringLiteral(" ) ");
  };
  const QString marca = QStringLiteral("?");
  const QVariant texto = s.ValorStrg(Serial);
  clsRecordset rs;
  // In the order of the marks: the inventory once, then the serial three times.
  if (!d->SentenciaReutilizable(portadoresSql(marca, marca)).Abrir(rs, {s.ValorStrg(inv), texto, texto, texto}))
    return;
  QStringList portadores;
  for (; !rs.Eof(); rs.MoveNext()) portadores << rs.Texto(QStringLiteral("idItem"));
  if (portadores.isEmpty()) return;

  QString elegido;
  qint32 total = static_cast<qint32>(portadores.size());
  if (total == 1) {
    elegido = portadores.first();
  } else {
    const QString lista = QStringLiteral("SELECT idItem, idItem ") +
                          s.nC(TextosFichas::texto(TextosFichas::kCaptionCodigo)) +
                          QStringLiteral(", Items.Descripcion ") +
                          s.nC(TextosFichas::texto(TextosFichas::kCaptionDescripcion)) + QStringLiteral(", idMarca ") +
                          s.nC(TextosFichas::texto(TextosFichas::kCaptionMarca)) + QStringLiteral(", idDepartamento ") +
                          s.nC(TextosFichas::texto(TextosFichas::kCaptionDepartamento)) +
                          QStringLiteral(" FROM Items WHERE idItem IN (") +
                          portadoresSql(s.Strg(inv), s.Strg(Serial)) + QStringLiteral(") ");
    PeticionVentanaBusqueda p;
    p.vSQL = lista;
    p.TamanoColumna = QStringLiteral("_!__");
    p.FormOrigen = FormOrigen;
    p.vSortKey = 1;
    p.TituloVentana = TextosFichas::texto(TextosFichas::kBusquedaPorSeriales) + QLatin1Char(' ') + Serial;
    p.NoAvisarSiNoSeEncontro = true;
    p.LimiteRegistro = 0;
    // Leaving the window without a choice counts as not found.
    if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total) || elegido.isEmpty()) return;
  }

  // SerialOut is filled only when total is 1. The second query looks for a serial reached by the
  // same text whose idItemCompuesto is the chosen item; without one, or when the query fails, the
  // entered serial stands.
  if (total == 1) {
    SerialOut = Serial;
    if (BuscarSerialCompuesto) {
      const QString compuesto = s.LimitarRegistrosSQL(
          1, QStringLiteral("SELECT MISE.Serial FROM MovimientoInventario_Seriales_A MISE "
                            "LEFT JOIN InfoSeriales ISE ON (MISE.Serial = ISE.Serial AND ISE.NumeroAlternos>0) "
                            "WHERE MISE.Inv = ? AND (MISE.Serial = ? OR MISE.Hex = ? OR ISE.Alterno01 = ?) "
                            "AND MISE.idItemCompuesto = ?"));
      clsRecordset rs2;
      if (d->AbrirRsParam(rs2, compuesto, {s.ValorStrg(inv), texto, texto, texto, s.ValorStrg(elegido)}) &&
          !rs2.Eof())
        SerialOut = rs2.Texto(QStringLiteral("Serial"));
    }
  }
  Serial = elegido;
  Encontrado = true;
}

void ResolucionCodigoItem::ResolverCodigoItem(CodigoItemResuelto& r, const QString& Inv, QObject* FormOrigen,
                                              bool VerificarEtiquetaCapa, bool OmitirCodigoItem, clsDB* db) {
  r.Encontrado = false;
  clsDB* d = base(db);
  if (!d) return;
  const QString inv = Inv.isEmpty() ? InventarioActual() : Inv;

  // A label names the unit as well as the item, so the unit is fixed.
  if (BuscarItemPorEtiquetaCapa(r.Codigo, r.Unidad, r.Capa, inv, d)) {
    r.UnidadFija = true;
    r.Encontrado = true;
    return;
  }

  if (!OmitirCodigoItem) {
    bool permitido = false;
    // An item's own code ends the search even when it is not permitted; Encontrado then carries
    // the refusal.
    if (VerificarItemEtiquetaCapa(r.Codigo, VerificarEtiquetaCapa, permitido, d)) {
      r.UnidadFija = false;
      r.RotuloCantidad = 0;
      r.Unidad.clear();
      r.Encontrado = permitido;
      return;
    }
  }

  // A unit left in r from before must not pass for one found by the steps below.
  r.Unidad.clear();
  const clsSQLSyntaxEngine& s = d->Sintaxis();
  // The barcode is any of the codes.
  auto porBarcode = [&](const QStringList& codigos, bool& leido) {
    // The joins leave out hidden items and those of a department with either layer flag set, so
    // their barcodes find nothing here.
    const QString no = s.sFalse();
    QString sql = QStringLiteral("SELECT B.idUnidad, B.idItem, B.Sistema, B.RotuloCantidad FROM Barcodes B "
                                 "INNER JOIN Items I ON (B.idItem = I.idItem AND I.Oculto = ") +
                  no +
                  QStringLiteral(" ) INNER JOIN Departamentos D ON (I.idDepartamento = D.idDepartamento AND "
                                 "D.AplicaCapas=") +
                  no + QStringLiteral(" AND D.AplicaCapasObligarEtiqueta=") + no + QStringLiteral(" ) WHERE Barcode ");
    QVariantList valores;
    valores.reserve(codigos.size());
    for (const QString& c : codigos) valores << s.ValorStrg(c);
    if (codigos.size() == 1) {
      sql += QStringLiteral("= ?");
    } else {
      // Three codes give IN (?, ?, ?): the first mark is in the opening text, and the loop adds
      // the other two.
      sql += QStringLiteral("IN (?");
      for (qsizetype i = 1; i < codigos.size(); ++i) sql += QStringLiteral(", ?");
      sql += u')';
    }
    clsRecordset rs;
    // leido keeps a failed query apart from one that ran and found no row.
    leido = d->SentenciaReutilizable(sql).Abrir(rs, valores);
    if (!leido || rs.Eof()) return false;
    r.Unidad = rs.Texto(QStringLiteral("idUnidad"));
    r.UnidadFija = rs.Logico(QStringLiteral("Sistema"));
    r.RotuloCantidad = rs.Entero(QStringLiteral("RotuloCantidad"));
    r.Codigo = rs.Texto(QStringLiteral("idItem"));
    r.Encontrado = true;
    return true;
  };
  bool leido = false;
  if (porBarcode({r.Codigo}, leido)) return;
  // After a failed read the code cannot be called unknown, so the search stops instead of going on
  // to forms and serials.
  if (!leido) return;

  const QStringList formas = formasAlternas() ? formasAlternas()(r.Codigo) : QStringList();
  if (!formas.isEmpty()) {
    if (!OmitirCodigoItem) {
      // Own codes go before barcodes here too: each form is tried as an item code, in the order
      // given, before one query looks for all of them as barcodes. The copy is there because a hit
      // overwrites it.
      for (const QString& f : formas) {
        QString codigo = f;
        bool permitido = false;
        if (VerificarItemEtiquetaCapa(codigo, VerificarEtiquetaCapa, permitido, d)) {
          r.Codigo = codigo;
          r.UnidadFija = false;
          r.RotuloCantidad = 0;
          r.Encontrado = permitido;
          return;
        }
      }
    }
    if (porBarcode(formas, leido)) return;
  }

  // Cleared before the last step, because the serial search sets only the code, SerialOut and
  // Encontrado.
  r.UnidadFija = false;
  r.RotuloCantidad = 0;
  BuscarItemPorSerial(InventarioActual(), r.Codigo, FormOrigen, r.SerialOut, true, r.Encontrado, d);
}
