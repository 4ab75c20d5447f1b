/*
 * Carries physical counts from a spreadsheet into an inventory's count areas in two stages that
 * share this object's lists. Procesar reads one file, converts its rows and, once the whole file
 * has passed, appends the rows, the converted counts, the digest and the file name; it writes
 * nothing to the database. Iniciar then stores everything gathered so far in one transaction,
 * register rows first and counts after, through TomasInventario. The lists stay filled after a
 * commit, so repeating Iniciar on the same object meets its own register rows and is refused.
 * Refusals pass through avisar, which keeps the reason for Motivo().
 */
#include "ajustes/clsIE_TomaFisicaInventario.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ajustes/EscritorHojaConteo.h"
#include "ajustes/LectorHojaConteo.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Codes looked up per statement.
constexpr qsizetype kPorConsulta = 200;

QString sinPermiso() {
  return QStringLiteral("No tiene permiso para realizar ajustes de inventario.");
}

// A blank lot becomes "DEF": "  " gives "DEF" and " L1 " gives "L1". Procesar uses it both for the
// conversion and for the kept rows, so the two name the same lot.
QString lote(const QString& capa) {
  const QString t = capa.trimmed();
  return t.isEmpty() ? QStringLiteral("DEF") : t;
}

// The items a count may name: simple, not serialised, without size pattern,
// kept in stock and not hidden (the hand entry's rule).
QString condicionItem(const clsSQLSyntaxEngine& s) {
  // Any statement using this must give Items the alias I. Here %1 is the engine's false literal,
  // used twice, and %2 its true literal. The template query and the load's lookup share the
  // condition, so a change here alters both which items are offered and which are accepted.
  return QStringLiteral("I.TipoItem = 0 AND I.RequiereSeriales = %1 AND I.idPatron IS NULL AND I.Inventariar = %2 "
                        "AND I.Oculto = %1")
      .arg(s.sFalse(), s.sTrue());
}

}  // namespace

// fromLocalFile builds a proper file URL, so blanks or a drive letter in the path are not parsed
// as URL syntax.
clsIE_TomaFisicaInventario::AbrirArchivo clsIE_TomaFisicaInventario::AbrirConEscritorio() {
  return [](const QString& ruta) { return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)); };
}

// Only a reference to the database is kept, so `db` must outlive this object.
clsIE_TomaFisicaInventario::clsIE_TomaFisicaInventario(clsDB& db, QString inventario, QString usuario)
    : db_(db), inventario_(std::move(inventario)), usuario_(std::move(usuario)) {
  // The fallbacks run in order: the given inventory, the company's current one, then "DEF". The
  // queries below bind this value, so it must not stay empty.
  if (inventario_.isEmpty()) inventario_ = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (inventario_.isEmpty()) inventario_ = QStringLiteral("DEF");
  if (usuario_.isEmpty()) usuario_ = UsuarioActual::nombre();
  // Defaults that Verificador and Abridor may replace afterwards.
  verificar_ = TomasInventario::DelUsuarioActual();
  abrir_ = AbrirConEscritorio();
}

// Either pointer may be null, and the fixed caption then serves, so a message can be shown without
// a running application object.
QString clsIE_TomaFisicaInventario::titulo() const {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) return z->NombreProducto();
  return QStringLiteral("Velmora");
}

// The answer is false in every case, so a caller can refuse and tell the reason in one statement:
// `return avisar(...)`. The reason is stored before the box opens.
bool clsIE_TomaFisicaInventario::avisar(const QString& texto, const QString& titulo) {
  motivo_ = texto;
  // `this->` is needed because the parameter hides the method of the same name.
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? this->titulo() : titulo);
  return false;
}

// An empty check function counts as a refusal, not as permission.
bool clsIE_TomaFisicaInventario::permitido() {
  if (verificar_ && verificar_(kPermiso)) return true;
  return avisar(sinPermiso());
}

// Date and area are each left out when empty. With no date and area "A1" the text reads "Esta hoja
// de conteo ya se aplicó a este inventario (área A1). No se aplicará otra vez."
QString clsIE_TomaFisicaInventario::MensajeYaAplicada(const QString& fecha, const QString& area) {
  QString t = QStringLiteral("Esta hoja de conteo ya se aplicó a este inventario");
  if (!fecha.isEmpty()) t += QStringLiteral(" el ") + fecha;
  if (!area.isEmpty()) t += QStringLiteral(" (área ") + area + u')';
  return t + QStringLiteral(". No se aplicará otra vez.");
}

QString clsIE_TomaFisicaInventario::RutaNuevaHoja() const {
  // The temporary folder stands in when the system names no documents folder or it cannot be
  // created. mkpath also succeeds for a folder that already exists.
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) carpeta = QDir::tempPath();
  QString inv = inventario_;
  // An inventory code may hold characters that a file name cannot, or a path separator: "A/1"
  // becomes "A_1", which keeps the file inside the chosen folder.
  for (QChar& c : inv)
    if (!c.isLetterOrNumber()) c = u'_';
  return QDir(carpeta).filePath(QStringLiteral("TomaFisica_%1_%2.xlsx")
                                    .arg(inv, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
}

bool clsIE_TomaFisicaInventario::AbrirPlantilla(const QString& ruta) {
  motivo_.clear();
  if (!permitido()) return false;
  // The question first: nothing is read or written before the answer.
  const bool conDatos = ServicioMensajes::MsgBox(QStringLiteral("¿Desea incluir los datos?"),
                                                 vb::YesNo | vb::Question | vb::DefaultButton2, titulo()) == vb::Yes;
  // Stays empty when the user answers No or the read fails; the workbook is written in both cases.
  QVector<EscritorHojaConteo::Articulo> articulos;
  if (conDatos) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    clsRecordset rs;
    // EXISTS tests for a main unit in this inventory without joining the units in, so an item with
    // several units still gives a single row. The order groups the sheet by department, then
    // brand, then code.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT I.idItem, I.Descripcion FROM Items I WHERE ") + condicionItem(s) +
                              QStringLiteral(" AND EXISTS (SELECT 1 FROM ItemsUnidadesInv IUI INNER JOIN ItemsUnidades "
                                             "IU ON (IU.idItem = IUI.idItem AND IU.idUnidad = IUI.idUnidad) WHERE "
                                             "IUI.Inv = ? AND IUI.idItem = I.idItem AND IU.EsPrincipal = %1) ORDER BY "
                                             "I.idDepartamento, I.idMarca, I.idItem")
                                  .arg(s.sTrue()),
                          {inventario_}, {.soloAvance = true, .avisarError = false})) {
      // The sheet still opens, empty, as the user can fill it by hand.
      const QString e = db_.UltimoError().text().trimmed();
      ServicioMensajes::MsgBox(QStringLiteral("No se pudieron leer los artículos del inventario") +
                                   (e.isEmpty() ? QString() : QStringLiteral(": ") + e),
                               vb::Exclamation, QStringLiteral("Error"));
    } else {
      for (; !rs.Eof(); rs.MoveNext())
        articulos.push_back({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("Descripcion"))});
    }
  }
  const QString destino = ruta.isEmpty() ? RutaNuevaHoja() : ruta;
  QString error;
  if (!EscritorHojaConteo::Escribir(destino, {titulo(), inventario_, QString()}, articulos, &error))
    return avisar(error);
  // Set after the write and before the opening, so RutaPlantilla() names the finished workbook
  // even when no program could open it.
  rutaPlantilla_ = destino;
  if (!abrir_ || !abrir_(destino))
    return avisar(QStringLiteral("La hoja quedó en %1, pero no se pudo abrir con el programa de hojas de cálculo "
                                 "del escritorio.")
                      .arg(QDir::toNativeSeparators(destino)));
  return true;
}

// Codes that match no row are simply absent from `items`; that is not an error here. The
// conversion in Procesar finds them missing and gets no units for them. False means a statement
// failed, and `items` may then hold the earlier batches.
bool clsIE_TomaFisicaInventario::leerItems(const QStringList& codigos, QHash<QString, ItemHoja>& items,
                                           QString& error) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Batches keep the number of bound values per statement limited: 450 codes run as 200, 200 and
  // 50. An empty list runs no statement and gives true.
  for (qsizetype desde = 0; desde < codigos.size(); desde += kPorConsulta) {
    const QStringList parte = codigos.mid(desde, kPorConsulta);
    // Values are bound by position: the inventory matches the first "?", the codes those inside
    // IN, so this order must follow the text of the statement.
    QVariantList valores{inventario_};
    for (const QString& c : parte) valores << c;
    // One "?" per code of this batch; three codes give "?, ?, ?".
    const QStringList marcas(parte.size(), QStringLiteral("?"));
    // Every unit of the item open to adjustments here, the main one marked.
    clsSentenciaPreparada q(
        db_,
        QStringLiteral("SELECT I.idItem, I.RequiereSeriales, IUI.idUnidad, IU.EsPrincipal FROM (ItemsUnidadesInv IUI "
                       "INNER JOIN Items I ON I.idItem = IUI.idItem) INNER JOIN ItemsUnidades IU ON (IU.idItem = "
                       "IUI.idItem AND IU.idUnidad = IUI.idUnidad) WHERE IUI.Inv = ? AND IUI.idItem IN (%1) AND "
                       "IUI.DisponibleAjuste = %2 AND ")
                .arg(marcas.join(QStringLiteral(", ")), s.sTrue()) +
            condicionItem(s) + QStringLiteral(" ORDER BY I.idItem, IUI.idUnidad"),
        false);
    // The statement gives one row per unit, and the rows of an item fold into one entry through
    // the hash's operator[]. The key is trimmed and in upper case, and each lookup must build it
    // the same way; the code as stored is kept apart in Unidades.Item. Units are gathered in code
    // order, as the statement sorts them.
    if (!q.Recorrer(valores, [&](const QSqlQuery& r) {
          const QString item = clsRecordset::TextoDe(r.value(0));
          ItemHoja& h = items[item.trimmed().toUpper()];
          h.Unidades.Item = item;
          h.Serializado = r.value(1).toInt() != 0;
          const QString unidad = clsRecordset::TextoDe(r.value(2)).trimmed();
          h.Unidades.Unidades << unidad;
          if (r.value(3).toInt() != 0) h.Unidades.Principal = unidad;
        })) {
      const QString e = db_.UltimoError().text().trimmed();
      error = QStringLiteral("No se pudieron leer los artículos de la hoja") + (e.isEmpty() ? QString() : QStringLiteral(": ") + e);
      return false;
    }
  }
  return true;
}

// No value has two meanings, told apart by `fallo`: true when the register could not be read,
// false when the digest is not there. Each call sets `fallo`, so callers test it after finding no
// value.
std::optional<std::pair<QString, QString>> clsIE_TomaFisicaInventario::registrada(const QString& digesto, bool& fallo) {
  clsRecordset rs;
  fallo = !db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT Fecha, idArea FROM AjusteInventarioHojas WHERE Inv = ? AND Digesto = ?"),
                            {inventario_, digesto}, {.avisarError = false});
  if (fallo || rs.Eof()) return std::nullopt;
  const QDateTime f = rs.FechaHora(QStringLiteral("Fecha"));
  // An invalid date becomes an empty text, which MensajeYaAplicada leaves out.
  return std::make_pair(f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString(),
                        rs.Texto(QStringLiteral("idArea")));
}

// Every refusal happens before the first append to the members, so a failed file leaves the rows
// of earlier files as they were, and the caller may set another path and go on.
bool clsIE_TomaFisicaInventario::Procesar(const Progreso& progreso, const QString& Modulo, const QString& Deposito,
                                          const QString& Capa) {
  motivo_.clear();
  if (rutaArchivo_.trimmed().isEmpty()) return false;
  if (!permitido()) return false;
  // Normalised before the test, so a name made only of blanks is refused like an empty one.
  const QString area = TomasInventario::NormalizarArea(Modulo);
  if (area.isEmpty()) return avisar(QStringLiteral("Debe colocar primero un valor en el campo módulo"));
  // The progress function may be empty, and calling an empty std::function throws; this wrapper
  // makes it optional.
  const auto mostrar = [&progreso](const QString& t) {
    if (progreso) progreso(t);
  };

  const LectorHojaConteo::Resultado leido = LectorHojaConteo::Leer(rutaArchivo_);
  if (!leido.ok) {
    mostrar(QString());
    // A positive filaError means that a given sheet row is at fault, which selects the validation
    // caption; other read failures use the usual one.
    return leido.filaError > 0 ? avisar(leido.error, QStringLiteral("Error de validación")) : avisar(leido.error);
  }
  // A file applied before (or read already by this object) goes no further.
  bool fallo = false;
  // This list covers files read but not yet applied, which the register cannot know about. Without
  // it, reading one file twice before Iniciar would add its counts twice.
  if (digestos_.contains(leido.digesto)) return avisar(QStringLiteral("Este archivo ya se leyó para esta carga."));
  if (const auto antes = registrada(leido.digesto, fallo)) return avisar(MensajeYaAplicada(antes->first, antes->second));
  if (fallo) return avisar(QStringLiteral("No se pudo leer el registro de hojas aplicadas: ") + db_.UltimoError().text());

  QStringList codigos;
  {
    // Each code is looked up once, whatever its case or outer blanks: "ab1 " and "AB1" give one
    // entry, in the spelling found first. The rows themselves are not merged here.
    QSet<QString> vistos;
    for (const RenglonHojaConteo& r : leido.renglones) {
      mostrar(QStringLiteral("Analizando fila ") + QString::number(r.fila));
      const QString c = r.codigo.trimmed();
      if (!vistos.contains(c.toUpper())) {
        vistos.insert(c.toUpper());
        codigos << c;
      }
    }
  }
  mostrar(QStringLiteral("Completando datos"));
  QHash<QString, ItemHoja> items;
  QString error;
  if (!leerItems(codigos, items, error)) {
    mostrar(QString());
    return avisar(error);
  }
  // The conversion reads no database itself for units: it asks the callback, which answers from
  // the hash filled above under the same trimmed, upper case key.
  const PaseHojaConteo::Resultado pase = PaseHojaConteo::Convertir(
      leido.renglones, area, Deposito.trimmed(), lote(Capa),
      [&items](const QString& codigo) -> std::optional<PaseHojaConteo::UnidadesItem> {
        const auto it = items.constFind(codigo.trimmed().toUpper());
        if (it == items.constEnd()) return std::nullopt;
        return it->Unidades;
      });
  mostrar(QString());
  if (!pase.ok) return avisar(pase.error, QStringLiteral("Error de validación"));

  // Kept only once the whole file passed.
  const qsizetype total = leido.renglones.size();
  for (qsizetype i = 0; i < total; ++i) {
    const RenglonHojaConteo& r = leido.renglones[i];
    const ItemHoja& h = items[r.codigo.trimmed().toUpper()];
    RenglonTomaFisica t;
    t.Fila = r.fila;
    // The item's stored code replaces the spelling typed in the sheet.
    t.Codigo = h.Unidades.Item;
    t.Cantidad = r.cantidad;
    t.Empaques = r.empaques;
    t.UnidadPrincipal = h.Unidades.Principal;
    // A package unit is looked for only when the row has a package count; otherwise the field
    // stays empty.
    if (r.empaques) t.UnidadEmpaque = PaseHojaConteo::UnidadEmpaque(h.Unidades.Unidades, h.Unidades.Principal).value_or(QString());
    t.Area = area;
    t.Deposito = Deposito.trimmed();
    t.Capa = lote(Capa);
    renglones_ << t;
  }
  // Counts sheet rows, while `conteos_` holds the counts to store. Iniciar's closing message shows
  // both figures, as "agregados" and "de".
  numeroRenglones_ += static_cast<qint32>(total);
  // `conteos_` and `filasConteos_` must grow together: the same position gives a count and the
  // sheet row it came from. If Iniciar is told that position 3 was refused, it names the row in
  // filasConteos_[3].
  conteos_.insert(conteos_.end(), pase.conteos.begin(), pase.conteos.end());
  filasConteos_.insert(filasConteos_.end(), pase.filas.begin(), pase.filas.end());
  // Digests and file names are also paired by position, as Iniciar writes both into one register
  // row.
  digestos_ << leido.digesto;
  archivos_ << QFileInfo(rutaArchivo_).fileName().left(kLargoArchivo);
  return true;
}

// A false answer also covers a failed read, which is not told and leaves Motivo() unchanged.
bool clsIE_TomaFisicaInventario::AplicaActualizacionUnidadAlterna(const QString& idItem, bool CantidadEmpaque,
                                                                  QString& idUnidad) {
  // Without a package count there is nothing to decide, so no query runs and `idUnidad` keeps its
  // value.
  if (!CantidadEmpaque) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT IUI.idUnidad, IU.EsPrincipal, I.RequiereSeriales FROM (ItemsUnidadesInv IUI "
                                       "INNER JOIN Items I ON I.idItem = IUI.idItem) INNER JOIN ItemsUnidades IU ON "
                                       "(IU.idItem = IUI.idItem AND IU.idUnidad = IUI.idUnidad) WHERE IUI.Inv = ? AND "
                                       "IUI.idItem = ? AND IUI.DisponibleAjuste = %1")
                            .arg(db_.Sintaxis().sTrue()),
                        {inventario_, idItem.trimmed()}, {.soloAvance = true, .avisarError = false}))
    return false;
  QStringList unidades;
  QString principal;
  bool serializado = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString u = rs.Texto(QStringLiteral("idUnidad")).trimmed();
    unidades << u;
    if (rs.Logico(QStringLiteral("EsPrincipal"))) principal = u;
    // The flag belongs to the item, so each of its unit rows repeats the same value.
    serializado = rs.Logico(QStringLiteral("RequiereSeriales"));
  }
  const std::optional<QString> u = PaseHojaConteo::UnidadEmpaque(unidades, principal);
  if (!u) return false;
  idUnidad = *u;
  return !serializado;
}

bool clsIE_TomaFisicaInventario::Iniciar(const Progreso& progreso, const QString& Modulo) {
  motivo_.clear();
  // Cleared at once, so a refused call does not leave the figure of an earlier one in
  // RenglonesAgregados().
  agregados_ = 0;
  if (!permitido()) return false;
  // This area goes only into the register rows; the counts keep the one Procesar gave them.
  const QString area = TomasInventario::NormalizarArea(Modulo);
  if (area.isEmpty()) return avisar(QStringLiteral("Debe colocar primero un valor en el campo módulo"));
  const auto mostrar = [&progreso](const QString& t) {
    if (progreso) progreso(t);
  };
  // Each row keeps the area it was read for.
  const std::vector<ConteoCargado>& conteos = conteos_;
  // front() must not be called on an empty list, hence the test.
  const QString deposito = renglones_.isEmpty() ? QString() : renglones_.front().Deposito;

  mostrar(QStringLiteral("Realizando transacción"));
  TomasInventario tomas(db_, inventario_);
  tomas.Usuario(usuario_);
  QString porque;
  qsizetype rechazada = -1;
  QString yaAplicada;
  // The body shows no message box: it answers false and leaves the cause in the captured
  // variables, which are read once the transaction has ended. That way no transaction waits, with
  // its locks held, for the user to close a box.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body, so the variables describe its latest run and nothing left from
    // before.
    porque.clear();
    rechazada = -1;
    yaAplicada.clear();
    // The register rows first: a file another station is applying at this
    // moment stops here, on its key.
    for (qsizetype i = 0; i < digestos_.size(); ++i) {
      bool fallo = false;
      if (const auto antes = registrada(digestos_[i], fallo)) {
        yaAplicada = MensajeYaAplicada(antes->first, antes->second);
        return false;
      }
      if (fallo) return false;
      // The insert can still fail after the lookup above found nothing, when another station
      // registers the same digest in between. Only a database error remains then, which is why the
      // register is read again after the transaction.
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO AjusteInventarioHojas (Inv, Digesto, idArea, idDeposito, "
                                               "idUsuario, Archivo, Renglones) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                nullptr,
                                {inventario_, digestos_[i], area, deposito, usuario_, archivos_.value(i),
                                 numeroRenglones_},
                                {.avisarError = false}))
        return false;
    }
    // CargarHoja joins this transaction, so a refused row also undoes the register rows and the
    // corrected file can be loaded later. Any result other than Guardado stops the load.
    if (!conteos.empty() && tomas.CargarHoja(conteos, porque, &rechazada) != TomasInventario::Resultado::Guardado)
      return false;
    // Everything written; the commit comes next.
    mostrar(QStringLiteral("Finalizando transacción"));
    return true;
  });
  mostrar(QString());
  if (fin == clsDB::FinTransaccion::Confirmada) {
    // A commit means that every count was taken, since a single refusal would have ended the
    // transaction.
    agregados_ = static_cast<qint32>(conteos.size());
    ServicioMensajes::MsgBox(QStringLiteral("Operación realizada con éxito: \n\nRenglones agregados: %1 de %2")
                                 .arg(agregados_)
                                 .arg(numeroRenglones_),
                             vb::Information, titulo());
    return true;
  }
  // The reasons go from the most to the least specific: a file already applied, a refused sheet
  // row, then the general failure.
  if (!yaAplicada.isEmpty()) return avisar(yaAplicada);
  // Another station may have applied the same file at the same moment.
  for (const QString& d : digestos_) {
    // A failure of this second read is passed over on purpose of the order here: the checks below
    // still give a reason.
    bool fallo = false;
    if (const auto antes = registrada(d, fallo)) return avisar(MensajeYaAplicada(antes->first, antes->second));
  }
  // -1 means that no single row was to blame. The upper bound is tested before the position is
  // used as an index.
  if (rechazada >= 0 && static_cast<size_t>(rechazada) < filasConteos_.size()) {
    const QString fila = PaseHojaConteo::MensajeFila(filasConteos_[static_cast<size_t>(rechazada)]);
    return avisar(porque.isEmpty() ? fila : fila + QStringLiteral("\n\n") + porque, QStringLiteral("Error de validación"));
  }
  // The reason given by the load comes before the database's last error, which is added only when
  // `porque` is empty; with neither, the general sentence stands alone.
  const QString e = db_.UltimoError().text().trimmed();
  return avisar(QStringLiteral("La operación no pudo concluirse") +
                (!porque.isEmpty() ? QStringLiteral("\n\n") + porque
                                   : (e.isEmpty() ? QString() : QStringLiteral("\n\n") + e)));
}
