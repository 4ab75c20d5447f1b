#include "ajustes/ConstructorAjuste.h"

#include <QHash>

#include <algorithm>

#include "RegistroServicios.h"
#include "ServiciosInventario.h"
#include "ajustes/LlenadoLineaAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The columns both origins read: the key, the quantity of the row, the
// item, the stock row of the same unit and lot, and its cost.
const char* const kColumnas =
    "I.Descripcion AS DescI, I.TipoItem, I.RequiereSeriales, I.Oculto, I.idPatron AS cpoidPatron, "
    "IU.CostoActual, IU.idItem AS cpoIU";

void nombrar(QStringList& lista, const QString& item) {
  if (!lista.contains(item, Qt::CaseInsensitive)) lista.append(item);
}

QString capaDe(const QString& c) { return c.trimmed().isEmpty() ? QStringLiteral("DEF") : c; }

QString claveDe(const LineaAjuste& l) {
  return clsRenglonAjuste::ClaveCondensado(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, {}).toUpper();
}

}  // namespace

ConstructorAjuste::ConstructorAjuste(clsDB& db, QString inventario)
    : db_(db), inventario_(std::move(inventario)) {
  asegurar_ = [this](const QString& item, const QString& unidad, const QString& capa) {
    return RegistroServicios::obtener<ServiciosInventario>()->CompletarInfoItemInvCapa(
        item, inventario_, unidad, capa, false, db_, db_.Sintaxis());
  };
}

bool ConstructorAjuste::Leer(Origen origen, std::vector<LineaAjuste>& lineas, ResumenConstruccionAjuste& r) {
  r = {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql;
  if (origen == Origen::Tomas) {
    // Every row of the inventory's counts; their areas add up below.
    sql = QStringLiteral(
              "SELECT T.idDeposito, T.idItem, T.idUnidad, T.ItemCapaCodigo, T.Cant AS SumaCantidad, C.Cantidad, %1 "
              "FROM ((AjusteInventarioTomas T INNER JOIN Items I ON T.idItem = I.idItem) LEFT JOIN Cantidades C "
              "ON C.Inv = T.Inv AND C.idDeposito = T.idDeposito AND C.idItem = T.idItem AND C.idUnidad = "
              "T.idUnidad AND C.ItemCapaCodigo = T.ItemCapaCodigo) LEFT JOIN ItemsUnidadesInvCapas IU ON IU.Inv "
              "= T.Inv AND IU.idItem = T.idItem AND IU.idUnidad = T.idUnidad AND IU.ItemCapaCodigo = "
              "T.ItemCapaCodigo WHERE T.Inv = ?")
              .arg(QLatin1String(kColumnas));
  } else {
    sql = QStringLiteral(
              "SELECT C.idDeposito, C.idItem, C.idUnidad, C.ItemCapaCodigo, C.Cantidad AS SumaCantidad, C.Cantidad, "
              "%1 FROM (Cantidades C INNER JOIN Items I ON C.idItem = I.idItem) LEFT JOIN ItemsUnidadesInvCapas IU "
              "ON IU.Inv = C.Inv AND IU.idItem = C.idItem AND IU.idUnidad = C.idUnidad AND IU.ItemCapaCodigo = "
              "C.ItemCapaCodigo WHERE C.Inv = ? AND C.Cantidad < 0 AND I.TipoItem = 0 AND I.RequiereSeriales = %2 "
              "AND I.Oculto = %2")
              .arg(QLatin1String(kColumnas), s.sFalse());
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {inventario_}, {.soloAvance = true, .avisarError = false})) {
    r.Motivo = QStringLiteral("No se pudieron leer los renglones: ") + db_.UltimoError().text().trimmed();
    return false;
  }

  std::vector<LineaAjuste> leidas;
  // Pieces without a cost row yet, to be made after the rows are read.
  std::vector<size_t> sinCosto;
  QHash<QString, size_t> indice;
  const QString cSuma = QStringLiteral("SumaCantidad");
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaAjuste l;
    l.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    l.ItemCapaCodigo = capaDe(rs.Texto(QStringLiteral("ItemCapaCodigo")));
    const Monto cantidad = rs.MontoCampo(cSuma);
    const QString k = claveDe(l);
    if (const auto h = indice.constFind(k); h != indice.constEnd()) {
      LineaAjuste& previa = leidas[*h];
      const auto suma = previa.CantidadActual.sumar(cantidad);
      if (!suma) {
        nombrar(r.FueraDeRango, l.idItem);
        previa.Valido = false;
      } else {
        previa.CantidadActual = *suma;
      }
      continue;
    }
    if (rs.Logico(QStringLiteral("RequiereSeriales"))) {
      nombrar(r.Seriales, l.idItem);
      continue;
    }
    if (rs.Entero(QStringLiteral("TipoItem")) != 0) {
      nombrar(r.Compuestos, l.idItem);
      continue;
    }
    if (rs.Logico(QStringLiteral("Oculto"))) {
      nombrar(r.Ocultos, l.idItem);
      continue;
    }
    const QString patron = rs.Texto(QStringLiteral("cpoidPatron"));
    if (!patron.isEmpty() && origen == Origen::Tomas) {
      // A count holds a total, no cells.
      nombrar(r.ConPatron, l.idItem);
      continue;
    }
    l.Descripcion = rs.Texto(QStringLiteral("DescI"));
    l.CantidadAnterior = rs.MontoCampo(QStringLiteral("Cantidad"));
    l.CantidadActual = origen == Origen::Tomas ? cantidad : Monto(0);
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoActual"));
    l.Valido = true;
    l.PatronActual.idPatron = l.PatronAnterior.idPatron = l.PatronDiferencia.idPatron = patron;
    if (rs.EsNulo(QStringLiteral("cpoIU"))) sinCosto.push_back(leidas.size());
    indice.insert(k, leidas.size());
    leidas.push_back(std::move(l));
  }
  rs.Close();
  r.Filas = static_cast<qint32>(leidas.size());

  LlenadoLineaAjuste llenado(db_, inventario_);
  std::vector<bool> fuera(leidas.size(), false);
  for (size_t i : sinCosto) {
    LineaAjuste& l = leidas[i];
    if (!asegurar_ || !asegurar_(l.idItem, l.idUnidad, l.ItemCapaCodigo)) {
      nombrar(r.SinUnidad, l.idItem);
      fuera[i] = true;
    }
  }
  for (size_t i = 0; i < leidas.size(); ++i) {
    LineaAjuste& l = leidas[i];
    if (!l.Valido) fuera[i] = true;
    if (fuera[i] || l.PatronActual.idPatron.isEmpty()) continue;
    // Negative stock of an item with sizes: its own row's cells, all brought to 0.
    DatosPatron libro;
    if (!llenado.CeldasExistencia(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, l.PatronActual.idPatron,
                                  libro)) {
      r.Motivo = QStringLiteral("No se pudieron leer las celdas de ") + l.idItem;
      return false;
    }
    l.PatronAnterior = libro;
    l.PatronActual.C.fill(0);
    l.PatronActual.Cantidad = 0;
  }

  std::vector<LineaAjuste> resultado;
  resultado.reserve(leidas.size());
  for (size_t i = 0; i < leidas.size(); ++i)
    if (!fuera[i]) resultado.push_back(std::move(leidas[i]));
  std::sort(resultado.begin(), resultado.end(), [](const LineaAjuste& a, const LineaAjuste& b) {
    const int d = a.idDeposito.compare(b.idDeposito, Qt::CaseInsensitive);
    if (d != 0) return d < 0;
    const int i = a.idItem.compare(b.idItem, Qt::CaseInsensitive);
    if (i != 0) return i < 0;
    const int u = a.idUnidad.compare(b.idUnidad, Qt::CaseInsensitive);
    if (u != 0) return u < 0;
    return a.ItemCapaCodigo.compare(b.ItemCapaCodigo, Qt::CaseInsensitive) < 0;
  });
  lineas = std::move(resultado);
  r.Leido = true;
  return true;
}

void ConstructorAjuste::Agregar(clsRenglonAjuste& destino, const std::vector<LineaAjuste>& lineas,
                                ResumenConstruccionAjuste& r) {
  const bool avisar = destino.AvisarCondensado;
  destino.AvisarCondensado = false;
  for (const LineaAjuste& l : lineas) {
    bool condensar = true;
    if (destino.Agregar(l, condensar) == 0) {
      nombrar(r.FueraDeRango, l.idItem);
      continue;
    }
    if (condensar)
      ++r.Condensadas;
    else
      ++r.Agregadas;
  }
  destino.AvisarCondensado = avisar;
}

bool ConstructorAjuste::Construir(Origen origen, clsRenglonAjuste& destino, ResumenConstruccionAjuste& r) {
  std::vector<LineaAjuste> lineas;
  if (!Leer(origen, lineas, r)) return false;
  Agregar(destino, lineas, r);
  return true;
}

QString ConstructorAjuste::TextoResumen(Origen origen, const ResumenConstruccionAjuste& r) {
  if (!r.Leido) return r.Motivo;
  QStringList partes;
  if (r.Agregadas == 0 && r.Condensadas == 0)
    partes << (origen == Origen::Tomas ? QStringLiteral("No hay conteos de la toma física para ajustar.")
                                       : QStringLiteral("No hay existencias negativas para ajustar."));
  else
    partes << QStringLiteral("Renglones agregados: %1").arg(r.Agregadas);
  if (r.Condensadas > 0)
    partes << QStringLiteral("Renglones sumados a uno existente: %1").arg(r.Condensadas);
  const auto lista = [&partes](const QString& texto, const QStringList& items) {
    if (!items.isEmpty()) partes << texto + QLatin1Char('\n') + items.join(QStringLiteral(", "));
  };
  lista(LlenadoLineaAjuste::TextoSeriales(), r.Seriales);
  lista(LlenadoLineaAjuste::TextoCompuesto(), r.Compuestos);
  lista(LlenadoLineaAjuste::TextoOculto(), r.Ocultos);
  lista(QStringLiteral("Los artículos con patrón de tallas no se ajustan desde la toma física:"), r.ConPatron);
  lista(QStringLiteral("Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción:"),
        r.SinUnidad);
  lista(QStringLiteral("La cantidad está fuera de rango:"), r.FueraDeRango);
  return partes.join(QStringLiteral("\n\n"));
}
