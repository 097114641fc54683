// The financial chart composite over a year of daily prices from the
// engine's financial simulator: candlesticks with Bollinger bands and volume
// bars, and stacked under them RSI, MACD, the slow stochastic, ADX and the
// Chaikin money flow, with the date labels under the lowest chart only.
#include "tools/chartgallery/pages/FinanceChartPage.h"

#include <memory>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/plugin/finance/FinanceChart.h"
#include "tools/chartgallery/GalleryPage.h"

namespace pv::gallery {

namespace {

using Getter = void (*)(FinanceSimulator*, const double**, int*);

std::vector<double> read(FinanceSimulator* simulator, Getter get)
{
    const double* data = nullptr;
    int count = 0;
    get(simulator, &data, &count);
    return std::vector<double>(data, data + (data ? count : 0));
}

}  // namespace

FinanceYear financeYear()
{
    // 2024 on display; the weeks before it only feed the averages.
    FinanceYear year;
    FinanceSimulator* simulator = CFinanceSimulator_create(20240101, CChart_chartTime(2023, 11, 1, 0, 0, 0),
                                                           CChart_chartTime(2024, 12, 31, 0, 0, 0), 86400);
    year.t = read(simulator, CFinanceSimulator_getTimeStamps);
    year.high = read(simulator, CFinanceSimulator_getHighData);
    year.low = read(simulator, CFinanceSimulator_getLowData);
    year.open = read(simulator, CFinanceSimulator_getOpenData);
    year.close = read(simulator, CFinanceSimulator_getCloseData);
    year.volume = read(simulator, CFinanceSimulator_getVolData);
    CFinanceSimulator_destroy(simulator);
    const double shown = CChart_chartTime(2024, 1, 1, 0, 0, 0);
    while (year.extraPoints < static_cast<int>(year.t.size()) && year.t[static_cast<size_t>(year.extraPoints)] < shown)
        ++year.extraPoints;
    return year;
}

}  // namespace pv::gallery

PV_GALLERY_PAGE(finance_year) {
    using pv::plugin::FinanceChart;
    FinanceChart* fc = keep.own(std::unique_ptr<FinanceChart>(FinanceChart::create(720)));
    if (!fc) return nullptr;

    const pv::gallery::FinanceYear year = pv::gallery::financeYear();
    auto view = [](const std::vector<double>& v) {
        return pv::plugin::finance::SeriesView{v.data(), static_cast<int>(v.size())};
    };
    fc->setData(view(year.t), view(year.high), view(year.low), view(year.open), view(year.close), view(year.volume),
                year.extraPoints);

    fc->setMargins(50, 24, 50, 32);
    fc->setPlotAreaStyle(0xFFFFF8, 0xE4E4E4, 0xE4E4E4, 0xF0F0F0, 0xF0F0F0);
    fc->addPlotAreaTitle(4, "<*font=bold,size=11*>Simulated daily prices, 2024");
    fc->addMainChart(260);
    fc->addBollingerBand(20, 2, 0x9999CC, static_cast<int>(0xC09999FFu)); // a fill the candles show through
    fc->addCandleStick(0x22AA22, 0xDD3333);
    fc->addVolBars(fc->mainChart, 70, 0x99DD99, 0xEE9999, 0xAAAAAA);
    fc->addRSI(70, 14, 0x7030A0, 20, 0xFF8080, 0x8080FF);
    fc->addMACD(80, 26, 12, 9, 0x0050C0, 0xE07000, 0x50A050);
    fc->addSlowStochastic(70, 14, 3, 0x006060, 0xC06000);
    fc->addADX(70, 14, 0x008000, 0xC00000, 0x000080);
    fc->addChaikinMoneyFlow(70, 21, 0x4060C0);

    if (keep.vectorOutput()) {
        CBaseChart_enableVectorOutput(fc->baseChart);
        for (const auto& chart : fc->charts) CBaseChart_enableVectorOutput(chart->baseChart);
    }
    return fc->baseChart;
}
